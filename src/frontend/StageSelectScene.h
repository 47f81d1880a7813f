#pragma once

#include "core/Codes.h"
#include "ui/EnableLayer.h"

namespace quorvane {

/// The ten stages of the current theme.
class StageSelectScene : public EnableLayer {
public:
    /// Without stage buttons until `setTheme`.
    StageSelectScene();

    static std::shared_ptr<StageSelectScene> create();
    static std::shared_ptr<Scene> scene(int theme);

    /// Rebuilds the buttons. The theme must be the current one.
    void setTheme(int theme);
    static bool isHellOpen();

    /// The sender's tag is the stage.
    void onStageSelected(Node& sender);
    /// Starts that stage of the current theme; `theme` is only logged. If it cannot be loaded, this list stays on top.
    void goStage(int theme, int stage);
    void goBack();
    bool onKeyReleased(KeyCode key) override;
    void messageBoxClosed() { touchAllowed = true; }

    // Touch tracking that no listener feeds, and a delayed start that nothing asks for (dormant/ListTouches.cpp)

    virtual void TouchesBegan(const std::vector<Touch>& touches);
    virtual void TouchesMoved(const std::vector<Touch>& /*touches*/) {}
    virtual void TouchesEnded(const std::vector<Touch>& touches);
    void scheduleGoStage(int theme, int stage);
    void goStageBySchedule();

private:
    struct TouchState {
        bool began = false;
        Vec2 start;
        Vec2 last;
        bool moved = false;
        int pressedStage = -1;
        int touches = 0;
    };

    void addStageButton(int theme, int stage);
    Vec2 placeOf(int stage) const;

    static constexpr int stageCount = stagesPerTheme;

    Size winSize = windowSize();
    std::vector<Node*> stageButtons;
    int lastClearedStage = -1;
    bool touchAllowed = true;
    TouchState touchState;
    int scheduledTheme = 0;
    int scheduledStage = 0;
    Menu* backMenu = nullptr;
};

} // namespace quorvane
