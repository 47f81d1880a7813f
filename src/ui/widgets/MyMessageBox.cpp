/*
 * Builds a modal box with every button it may need, then shows just those that one kind of dialog
 * uses. Each public show method goes through open, which hides the choices, pushes the box over
 * its caller and stores the callback; the method then reveals its own buttons. The buttons carry
 * their answer as a tag, and result copies it to the caller, queues the callback and pops the box.
 */
#include "ui/widgets/MyMessageBox.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "ui/PopupStack.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/StrokeLabel.h"

namespace quorvane {
namespace {

constexpr Size messageArea{340, 160};

} // namespace

MyMessageBox::MyMessageBox() {
    const Vec2 centre = size().centre();
    background = addChildAt(Sprite::fromFile("dialogBoxBackground.png"), centre);
    // The low order keeps the cover behind the box's own buttons, so they still receive touches.
    addChild(makeCover(), -100);

    messageLabel = addChildAt(Label::create("", font::cjk, 25), centre + Vec2{0, 20});
    messageLabel->setArea(messageArea);
    messageLabel->shrinkToFit(messageArea);
    messageLabel->setAlignment(Align::Left, VerticalAlign::Middle);

    // The background sits at the centre, so adding half its size gives its top right corner: for a
    // 400 by 300 picture, 200 right and 150 up.
    const Vec2 corner = centre + background->size().centre();
    yes = addChoice(130, MessageBoxResult::Confirm);
    closeMenu = addButton("yellowCloseButton.png", corner - Vec2{20, 4}, MessageBoxResult::Cancel);
    no = addChoice(-140, MessageBoxResult::Cancel);
    ok = addChoice(0, MessageBoxResult::Confirm);
}

std::shared_ptr<MyMessageBox> MyMessageBox::create() {
    return std::make_shared<MyMessageBox>();
}

std::shared_ptr<MyMessageBox> MyMessageBox::sharedMessageBox() {
    return create();
}

Menu* MyMessageBox::addButton(std::string_view picture, Vec2 position, MessageBoxResult answer) {
    auto item = MenuItem::create(picture, [this](Node& sender) { result(sender); });
    item->setTag(static_cast<int>(answer));
    return addChildAt(Menu::create({item}), position);
}

MyMessageBox::Choice MyMessageBox::addChoice(float offsetX, MessageBoxResult answer) {
    const bool confirms = answer == MessageBoxResult::Confirm;
    const Vec2 position = size().centre() + Vec2{offsetX, -135};
    Menu* menu = addButton(confirms ? "yesButton.png" : "noButton.png", position, answer);
    auto caption = StrokeLabel::create("", 40, 2.5f, white, confirms ? outlineOrange : outlineBlue);
    // Leaves 15 units free at either side: a button 200 wide gives its caption 170.
    caption->shrinkToFit({menu->children().front()->size().width - 30, 0});
    return {menu, addChildAt(caption, position + Vec2{0, 5})};
}

void MyMessageBox::Choice::show(std::string_view text) const {
    menu->setVisible(true);
    caption->setVisible(true);
    caption->setString(text);
}

void MyMessageBox::Choice::hide() const {
    menu->setVisible(false);
    caption->setVisible(false);
}

void MyMessageBox::open(Layer& caller, Callback onResult, std::string_view message) {
    // Holds the box while removeUsedAsset detaches it from a parent, which might have been its
    // last owner.
    const auto self = share(*this);
    removeUsedAsset();
    game().pushLayer(&caller, self);
    callerLayer = &caller;
    callback = std::move(onResult);
    messageLabel->setText(message);
    messageLabel->setVisible(true);
    // Has to be hidden separately, since it is not one of the choices that removeUsedAsset hides.
    // showDialogWithCloseBox turns it on again after this.
    closeMenu->setVisible(false);
}

void MyMessageBox::showDialog(Layer& caller, Callback onResult, std::string_view message, std::string_view yesText,
                              std::string_view noText) {
    open(caller, std::move(onResult), message);
    yes.show(yesText);
    no.show(noText);
}

void MyMessageBox::showDialogCry(Layer& caller, Callback onResult, std::string_view message, std::string_view yesText,
                                 std::string_view noText) {
    background->showFile("dialogBoxBackgroundReally.png");
    showDialog(caller, std::move(onResult), message, yesText, noText);
}

void MyMessageBox::showDialogWithCloseBox(Layer& caller, Callback onResult, std::string_view message,
                                          std::string_view okText) {
    showDialog(caller, std::move(onResult), message, okText);
    closeMenu->setVisible(true);
}

void MyMessageBox::showDialog(Layer& caller, Callback onResult, std::string_view message, std::string_view okText) {
    open(caller, std::move(onResult), message);
    ok.show(okText);
}

void MyMessageBox::showDialog(Layer& caller, std::string_view message) {
    // With an empty callback, result leaves the caller's tag as it was and just closes the box.
    showDialog(caller, {}, message, text(TextId::Ok));
}

void MyMessageBox::result(Node& sender) {
    // A second tap while the box is closing must not report another answer.
    if (isClosing(*this)) {
        return;
    }
    if (callerLayer && callback) {
        // The tag is written before the callback is queued, because wasConfirmed reads the answer
        // from the caller. Both happen before the box is popped.
        callerLayer->setTag(sender.tag());
        callerLayer->run(call(callback));
    }
    game().popLayer(this);
    setKeysEnabled(true);
}

bool MyMessageBox::onKeyReleased(KeyCode /*key*/) {
    return isClosing(*this);
}

void MyMessageBox::removeUsedAsset() {
    for (const Choice& choice : {ok, yes, no}) {
        choice.hide();
    }
    messageLabel->setVisible(false);
    detach();
}

} // namespace quorvane
