#pragma once

#include "core/Prelude.h"
#include "ui/widgets/AwesomeDialogBox.h"

namespace quorvane {

/// A cut-scene in numbered steps. Each step waits for the one before it, and a tap anywhere goes to the talk box.
class StoryScene : public Layer {
public:
    void next();

protected:
    /// The talk box stands this far above the window's centre.
    explicit StoryScene(float talkBoxLift);

    /// The scene counts as busy from here until a script ends or the step clears `busy` itself.
    virtual void runStep(int number) = 0;
    void showDialog(DialogueScript script);

    Size winSize = windowSize();
    Handle<AwesomeDialogBox> dialogBox;
    bool busy = false;
    /// Holds the steps back while an effect plays. Unlike `busy`, no tap clears it.
    bool waiting = false;

private:
    void scheduleing();
    void dialogCallback() { busy = false; }

    int step = 0;
};

/// Eight scripts in which the king's side and the hero speak by turns; it can be skipped.
class Conversation : public StoryScene {
public:
    void skipAndGo() { goStage(0); }
    virtual void goStage(int /*unused*/) = 0;

protected:
    static constexpr int scriptCount = 8;

    using StoryScene::StoryScene;

    virtual DialogueScript script(int number) const = 0;
    void addSkipButton(std::string_view caption, float fontSize, Vec2 position);

    /// Either may be absent.
    Sprite* king = nullptr;
    Sprite* hero = nullptr;

private:
    void runStep(int number) override;
    void kingAnimation();
    void pimoAnimation();
};

} // namespace quorvane
