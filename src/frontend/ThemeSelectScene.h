#pragma once

#include "ui/EnableLayer.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace quorvane {

/// The themes side by side in a list that scrolls.
class ThemeSelectScene : public EnableLayer {
public:
    ThemeSelectScene();

    static std::shared_ptr<ThemeSelectScene> create();
    static std::shared_ptr<Scene> scene();

    /// Shows the stored locks and stars.
    void setTheme();
    static int getStarCountForTheme(int theme);

    /// The sender's tag is the theme.
    void goStages(Node& sender);
    void goBack();
    bool onKeyReleased(KeyCode key) override;
    void onToLeft();
    void onToRight();

    // Touch tracking that no listener feeds (dormant/ListTouches.cpp)

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void messageBoxClosed() { touchAllowed = true; }

protected:
    void onEnter() override { setTheme(); }

private:
    struct TouchState {
        bool began = false;
        Vec2 start;
        Vec2 last;
        bool moved = true;
        int selectedTheme = -1;
        int moves = 0;
        Handle<Node> highlight;

        void removeHighlight() const;
    };

    void addList();
    void addThemeButton(int theme);
    void addArrows();

    static constexpr float buttonWidth = 530;
    static constexpr float buttonGap = 80;

    Size winSize = windowSize();
    std::vector<Node*> themeButtons;
    ScrollView* scrollView = nullptr;
    int themeCount;
    int lastOpenTheme = 0;
    int arrowIndex = 0;
    bool touchAllowed = true;
    TouchState touchState;
};

} // namespace quorvane
