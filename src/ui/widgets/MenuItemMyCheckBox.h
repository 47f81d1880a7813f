/*
 * Declares a menu item that keeps a checked state and shows a different picture for each value.
 * Build it with create, which sets the pictures and handler before it applies the first state, so
 * the callback can already run before the caller holds the returned pointer.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Menu.h"

namespace quorvane {

/// A toggle. Its callback also runs at creation and twice for a tap, so it should simply apply the state it reads.
class MenuItemMyCheckBox : public MenuItem {
public:
    using Callback = std::function<void(MenuItemMyCheckBox& sender)>;

    static std::shared_ptr<MenuItemMyCheckBox> create(std::string_view checkedFile, std::string_view uncheckedFile,
                                                      Callback callback, bool checked);

    void initWithNormalSprite(const std::shared_ptr<Node>& checkedPicture,
                              const std::shared_ptr<Node>& uncheckedPicture, Callback callback);

    Node* getCheckedImage() const { return checkedImage; }
    Node* getUncheckedImage() const { return uncheckedImage; }
    void setCheckedImage(const std::shared_ptr<Node>& picture);
    void setUncheckedImage(const std::shared_ptr<Node>& picture);
    void updateImagesVisibility();
    void setChecked(bool on);

    void activate() override;
    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

    // Read this in the callback, but change it through setChecked: a direct write neither swaps
    // the pictures nor runs the callback.
    bool checked = false;

private:
    void replacePicture(Node*& slot, const std::shared_ptr<Node>& picture, int pictureTag);

    Node* checkedImage = nullptr;
    Node* uncheckedImage = nullptr;
    Vec2 savedScale;
};

} // namespace quorvane
