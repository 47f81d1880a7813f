/*
 * Shows one of two child pictures according to the checked flag and reports through the handler of
 * the underlying MenuItem. State changes go through setChecked, which stores the flag, swaps the
 * pictures and then activates the base item. A tap enters at activate, which flips the flag first.
 */
#include "ui/widgets/MenuItemMyCheckBox.h"

namespace quorvane {
namespace {

constexpr int checkedTag = 0;
constexpr int uncheckedTag = 1;
constexpr float heldGrowth = 1.1f;

} // namespace

std::shared_ptr<MenuItemMyCheckBox> MenuItemMyCheckBox::create(std::string_view checkedFile,
                                                               std::string_view uncheckedFile, Callback callback,
                                                               bool checked) {
    auto box = std::make_shared<MenuItemMyCheckBox>();
    box->initWithNormalSprite(Sprite::fromFile(checkedFile), Sprite::fromFile(uncheckedFile), std::move(callback));
    box->setChecked(checked);
    return box;
}

void MenuItemMyCheckBox::initWithNormalSprite(const std::shared_ptr<Node>& checkedPicture,
                                              const std::shared_ptr<Node>& uncheckedPicture, Callback callback) {
    // Without a callback no handler is set, and the box still toggles its pictures.
    if (callback) {
        setHandler([this, callback = std::move(callback)](Node&) { callback(*this); });
    }
    setCheckedImage(checkedPicture);
    setUncheckedImage(uncheckedPicture);
    setCascading(true);
}

void MenuItemMyCheckBox::setCheckedImage(const std::shared_ptr<Node>& picture) {
    replacePicture(checkedImage, picture, checkedTag);
    // The checked picture alone sets the size of the item, so the unchecked one should match it.
    // The picture must not be null here.
    setSize(picture->size());
}

void MenuItemMyCheckBox::setUncheckedImage(const std::shared_ptr<Node>& picture) {
    replacePicture(uncheckedImage, picture, uncheckedTag);
}

void MenuItemMyCheckBox::replacePicture(Node*& slot, const std::shared_ptr<Node>& picture, int pictureTag) {
    if (slot == picture.get()) {
        return;
    }
    if (slot) {
        slot->removeFromParent();
    }
    picture->setTag(pictureTag);
    picture->setAnchor({0, 0});
    slot = addChild(picture);
    updateImagesVisibility();
}

void MenuItemMyCheckBox::updateImagesVisibility() {
    // Either picture can still be null: during set-up the checked one is added, and this method
    // run, before the unchecked one exists.
    if (checkedImage) {
        checkedImage->setVisible(checked);
    }
    if (uncheckedImage) {
        uncheckedImage->setVisible(!checked);
    }
}

void MenuItemMyCheckBox::setChecked(bool on) {
    checked = on;
    updateImagesVisibility();
    // The base version is named on purpose. A plain activate() would flip the flag again and call
    // back into this method without end.
    MenuItem::activate();
}

void MenuItemMyCheckBox::activate() {
    setChecked(!checked);
    if (isEnabled()) {
        stopAllActions();
        MenuItem::activate();
    }
}

void MenuItemMyCheckBox::select() {
    logInfo("checkbox selected");
    MenuItem::select();
    savedScale = {scaleX(), scaleY()};
    setScale(savedScale.x * heldGrowth, savedScale.y * heldGrowth);
}

void MenuItemMyCheckBox::unselect() {
    logInfo("checkbox unselected");
    MenuItem::unselect();
    // Leaves the scale alone if no select has stored one yet.
    if (savedScale.x > 0) {
        setScale(savedScale.x, savedScale.y);
    }
}

void MenuItemMyCheckBox::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

} // namespace quorvane
