#pragma once

#include "core/Prelude.h"

#include <optional>

namespace engine {
class Label;
} // namespace engine

namespace quorvane {

/// Items separated by "|". One that starts with "<" or ">" names the face shown on the left or the right; any other is
/// a line to type: "<kingFace.png|Bring her back.|>pimoFace.png|For a price."
using DialogueScript = std::string_view;

/// The talk box of the story scenes. Its host places and shows it, and passes every tap on to `showNextTalk`.
class AwesomeDialogBox : public Layer {
public:
    AwesomeDialogBox();

    static std::shared_ptr<AwesomeDialogBox> create();

    /// A separator at the very end adds no empty item.
    static std::vector<std::string>& split(std::string_view text, char separator, std::vector<std::string>& pieces);
    static std::vector<std::string> split(std::string_view text, char separator);

    /// `onEnd` runs on the host after the last item.
    void ShowDialog(DialogueScript script, Layer& host, Action onEnd);
    /// Completes the line being typed, shows the next one, or ends the script.
    void showNextTalk();

    // Unused (../dormant/WidgetLeftovers.cpp)

    void addListener();

private:
    std::shared_ptr<Label> getLabel(std::string_view text) const;
    bool hasItem() const;
    void showFace(std::string_view item);
    void startLine();
    void makeRoomForLine();
    void typeNextCharacter();
    void completeLine();
    void endScript();
    void blink();

    static constexpr Vec2 labelAnchor{0, 1};

    std::vector<std::string> items;
    Sprite* background;
    Label* textLabel;
    Label* continueLabel;
    std::string currentLine;
    int itemIndex = 0;
    /// In bytes; always between two characters.
    std::size_t cursor = 0;
    Handle<Layer> hostLayer;
    std::optional<Action> endAction;
    Sprite* leftFace = nullptr;
    Sprite* rightFace = nullptr;
    bool typing = false;
    TouchSubscription touchListener;
};

} // namespace quorvane
