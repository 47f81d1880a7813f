/*
 * Types a story script letter by letter beside the speaker's face, with a blinking prompt once a
 * line is complete. ShowDialog cuts the script into items and starts it; from then on showNextTalk
 * drives it, finishing a line still being typed or else moving on to the next item. While a line
 * is typed, a timer runs typeNextCharacter, which hands over to completeLine at the end. The
 * typing flag decides what a tap means, so it has to change together with that timer.
 */
#include "ui/widgets/AwesomeDialogBox.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "engine/base/Utf8.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

constexpr float secondsPerCharacter = 0.07f;
constexpr float blinkSeconds = 0.5f;
constexpr float pictureScale = 2;
constexpr float fontSize = 30;
constexpr float textMargin = 60;
constexpr float usualTextTop = 50;
constexpr float highestTextTop = 94;
/// Just above the prompt.
constexpr float lowestTextBottom = -62;

struct Side {
    Vec2 face;
    Vec2 prompt;
};

constexpr Side leftSide{{-340, 0}, {200, -80}};
constexpr Side rightSide{{360, 0}, {130, -80}};

bool namesFace(std::string_view item) {
    return item.starts_with('<') || item.starts_with('>');
}

// Gives the byte offset where the last character starts: 2 for "abc", 0 for an empty line.
// Stepping with nextCharacter keeps the offset from landing inside a multi-byte character.
std::size_t lastCharacter(std::string_view line) {
    std::size_t offset = 0;
    while (nextCharacter(line, offset) < line.size()) {
        offset = nextCharacter(line, offset);
    }
    return offset;
}

} // namespace

AwesomeDialogBox::AwesomeDialogBox() {
    background = addChild(Sprite::fromFile("dialogBox.png"));
    background->setScale(pictureScale);
    background->setColor(black);
    background->setOpacity(150);

    textLabel = addChild(getLabel("        "), 1);

    const Vec2 promptPosition{size().width - 140, -background->size().height * pictureScale / 4 - 10};
    continueLabel = addChildAt(Label::create(text(TextId::Continue), font::cjk, fontSize), promptPosition, 1);
    continueLabel->setAlignment(Align::Centre);
}

std::shared_ptr<AwesomeDialogBox> AwesomeDialogBox::create() {
    return std::make_shared<AwesomeDialogBox>();
}

std::shared_ptr<Label> AwesomeDialogBox::getLabel(std::string_view text) const {
    auto label = Label::create(text, font::cjk, fontSize);
    label->setArea({size().width / 2, size().height});
    label->setAnchor(labelAnchor);
    return label;
}

// Appends to pieces without clearing it. "a||b|" adds "a", "" and "b": two separators in a row
// make an empty item, but after the last one start equals the size and the loop ends.
std::vector<std::string>& AwesomeDialogBox::split(std::string_view text, char separator,
                                                  std::vector<std::string>& pieces) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> AwesomeDialogBox::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

void AwesomeDialogBox::ShowDialog(DialogueScript script, Layer& host, Action onEnd) {
    // A new script may arrive in the middle of a line. If typing stayed true, showNextTalk would
    // just finish the old line. The index starts at -1 because it is raised before it is used.
    unschedule<&AwesomeDialogBox::typeNextCharacter>();
    typing = false;
    itemIndex = -1;
    items = split(script, '|');
    hostLayer = &host;
    endAction = std::move(onEnd);
    showNextTalk();
}

void AwesomeDialogBox::showNextTalk() {
    if (typing) {
        // The ending is left to the timer: the next tick shows all but the last character, and the
        // one after completes the line. The max keeps a cursor that is already past that point
        // from going back.
        cursor = std::max(cursor, lastCharacter(currentLine));
        return;
    }
    ++itemIndex;
    // A face and the line behind it are taken in one tap. A second face name straight after the
    // first would be typed as a line.
    if (hasItem() && namesFace(items[itemIndex])) {
        showFace(items[itemIndex]);
        ++itemIndex;
    }
    if (hasItem()) {
        startLine();
    } else {
        endScript();
    }
}

bool AwesomeDialogBox::hasItem() const {
    return std::cmp_less(itemIndex, items.size());
}

void AwesomeDialogBox::showFace(std::string_view item) {
    for (Sprite* shown : {std::exchange(leftFace, nullptr), std::exchange(rightFace, nullptr)}) {
        if (shown) {
            shown->removeFromParent();
        }
    }
    const bool onLeft = item.starts_with('<');
    const Side& side = onLeft ? leftSide : rightSide;
    Sprite* face = addChildAt(Sprite::fromFile(item.substr(1)), side.face);
    face->setScale(pictureScale);
    (onLeft ? leftFace : rightFace) = face;

    // Half a wide window is more than the panel has room for.
    const float panelEdge = background->size().width * pictureScale / 2;
    const float faceWidth = face->size().width * pictureScale;
    // With a panel 800 wide on screen and a face 200 wide, text beside a left face runs from -140
    // to 370, and beside a right face from -340 to 260.
    const float textStart = -panelEdge + textMargin + (onLeft ? faceWidth : 0);
    const float textEnd = onLeft ? panelEdge - textMargin / 2 : side.face.x - faceWidth / 2;
    textLabel->setArea({std::min(size().width / 2, textEnd - textStart), size().height});
    textLabel->setPosition({textStart, usualTextTop});
    continueLabel->setPosition(side.prompt);
}

void AwesomeDialogBox::startLine() {
    typing = true;
    cursor = 0;
    currentLine = items[itemIndex];
    makeRoomForLine();
    continueLabel->setVisible(false);
    unschedule<&AwesomeDialogBox::blink>();
    schedule<&AwesomeDialogBox::typeNextCharacter>(secondsPerCharacter);
}

/// A long line starts higher and, if it must, in smaller letters. Settling that now keeps it still while it is typed.
void AwesomeDialogBox::makeRoomForLine() {
    // Measures the whole line in a spare label as wide as the real one. At most 156 units of
    // height are available. Text 100 high keeps its top at 50, while text 130 high has to start at
    // 68 so that its bottom stays at -62.
    const auto whole = getLabel(currentLine);
    whole->setArea(textLabel->size());
    whole->shrinkToFit({0, highestTextTop - lowestTextBottom});
    textLabel->setFontSize(whole->shownFontSize());
    textLabel->setPosition(
        {textLabel->position().x, std::max(usualTextTop, lowestTextBottom + whole->textSize().height)});
}

void AwesomeDialogBox::typeNextCharacter() {
    if (cursor >= currentLine.size()) {
        completeLine();
        return;
    }
    // The text is set before the cursor moves, so the first tick shows nothing and a line of 10
    // characters takes 11 ticks, about 0.77 seconds. The sound depends on the character that comes
    // next, which keeps spaces silent.
    textLabel->setText(currentLine.substr(0, cursor));
    cursor = nextCharacter(currentLine, cursor);
    if (currentLine[cursor] != ' ') {
        game().playSoundEffect(SoundId::MachineGun1);
    }
}

void AwesomeDialogBox::completeLine() {
    typing = false;
    textLabel->setText(currentLine);
    continueLabel->setVisible(true);
    schedule<&AwesomeDialogBox::blink>(blinkSeconds);
    unschedule<&AwesomeDialogBox::typeNextCharacter>();
}

void AwesomeDialogBox::endScript() {
    textLabel->setText("");
    continueLabel->setVisible(false);
    // A blink still scheduled would bring the hidden prompt back.
    unschedule<&AwesomeDialogBox::blink>();
    if (hostLayer && endAction) {
        hostLayer->run(*endAction);
    }
}

void AwesomeDialogBox::blink() {
    continueLabel->setVisible(!continueLabel->isVisible());
}

} // namespace quorvane
