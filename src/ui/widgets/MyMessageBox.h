#pragma once

#include "core/Prelude.h"

#include <functional>

namespace engine {
class Label;
class Menu;
} // namespace engine

namespace quorvane {

class StrokeLabel;

/// Written into the caller's tag before its callback runs.
enum class MessageBoxResult { Confirm = 0, Cancel = 1 };

inline bool wasConfirmed(const Node& caller) {
    return caller.tag() == static_cast<int>(MessageBoxResult::Confirm);
}

/// The game's one modal dialog. A box is made for one show, and reports its result once.
class MyMessageBox : public Layer {
public:
    /// Runs on the caller, a frame after the tap.
    using Callback = std::function<void(Node& caller)>;

    MyMessageBox();

    static std::shared_ptr<MyMessageBox> create();
    /// A new box every time.
    static std::shared_ptr<MyMessageBox> sharedMessageBox();

    void showDialog(Layer& caller, Callback onResult, std::string_view message, std::string_view yesText,
                    std::string_view noText);
    void showDialogCry(Layer& caller, Callback onResult, std::string_view message, std::string_view yesText,
                       std::string_view noText);
    void showDialogWithCloseBox(Layer& caller, Callback onResult, std::string_view message, std::string_view okText);
    void showDialog(Layer& caller, Callback onResult, std::string_view message, std::string_view okText);
    void showDialog(Layer& caller, std::string_view message);

    void result(Node& sender);
    /// Once answered it swallows the keys, so that the caller is still there when it hears the result.
    bool onKeyReleased(KeyCode key) override;
    void removeUsedAsset();

    // Unused (../dormant/WidgetLeftovers.cpp)

    /// Leaves the backdrop standing and the caller switched off.
    void close();

private:
    struct Choice {
        Menu* menu = nullptr;
        StrokeLabel* caption = nullptr;

        void show(std::string_view text) const;
        void hide() const;
    };

    Menu* addButton(std::string_view picture, Vec2 position, MessageBoxResult answer);
    Choice addChoice(float offsetX, MessageBoxResult answer);
    void open(Layer& caller, Callback onResult, std::string_view message);

    Sprite* background;
    Label* messageLabel;
    Menu* closeMenu;
    Choice yes;
    Choice no;
    Choice ok;
    Handle<Layer> callerLayer;
    Callback callback;
};

} // namespace quorvane
