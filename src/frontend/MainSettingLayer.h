/*
 * Declares a settings layer that makes its own controls and is also the receiver of their reports.
 * Check boxes reach it through handlers of one shared signature, and the slider through three
 * functions for the press, the moves and the release. The pointers to the controls start as null
 * and are filled while the constructor runs.
 */
#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

class MenuItemMyCheckBox;
class QuorvaneButton;
class SlideMenu;
class StrokeLabel;

/// The title's settings popup: music, sound and the size of the on-screen pad.
class MainSettingLayer : public EnableLayer {
public:
    MainSettingLayer();

    static std::shared_ptr<MainSettingLayer> create();
    static std::shared_ptr<Scene> scene();

    void goBack();
    void musicCheckChanged(const MenuItemMyCheckBox& sender);
    void soundCheckChanged(const MenuItemMyCheckBox& sender);
    // In a drag this comes first and buttonSizeChangedEnded last; the pad preview is visible
    // between the two.
    void buttonSizeChangedBegan(const Node& sender);
    void buttonSizeChangedMoved(const Node& sender);
    void buttonSizeChangedEnded(const Node& sender);
    void onPrivate();

    // Notifications and the account, whose controls are not on screen (dormant/AccountSettings.cpp)

    void notificationCheckChanged(const MenuItemMyCheckBox& sender);
    void askLogout();
    void logoutMessageBoxClosed();
    void logout();
    void askSignout();
    void signoutMessageBoxClosed();
    void signout();
    void resetData() {}
    void onLogoutComplete();
    void onUnregisterComplete();
    void onDeleteUserInfoComplete();
    void onLogoutErrorComplete(const char* code, const char* message);
    void onUnregisterErrorComplete(const char* code, const char* message);
    void onDeleteUserInfoErrorComplete(const char* code, const char* message);

private:
    using CheckHandler = void (MainSettingLayer::*)(const MenuItemMyCheckBox&);

    // The handler must be a member of this class that takes the box, whose checked field then
    // holds the new state.
    std::shared_ptr<MenuItem> makeCheckBox(CheckHandler handler, bool checked);
    void addButtons(Size panel);
    void addSlider();
    void addPreview();
    void addPrivacyButton();
    void showPreview(bool shown);
    void buildAccountItems();

    // Measured once, when the layer is made, and used for every position in it.
    Size winSize = windowSize();
    SlideMenu* slider = nullptr;
    QuorvaneButton* padPreview = nullptr;
    QuorvaneButton* aPreview = nullptr;
    QuorvaneButton* bPreview = nullptr;
    Sprite* previewStrip = nullptr;
    StrokeLabel* sizeCaption = nullptr;
    std::vector<std::shared_ptr<MenuItem>> accountItems;
};

} // namespace quorvane
