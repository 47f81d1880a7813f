#pragma once

#include "platform/GamesService.h"
#include "platform/Purchases.h"
#include "ui/DesktopKey.h"
#include "ui/EnableLayer.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace quorvane {

class GoldGemFlag;
enum class GemProduct;

/// The main menu. Each group of members is defined in the file that its heading names.
class TitleScene : public EnableLayer, public PurchaseListener, public GamesServiceListener {
public:
    // The screen (TitleScene.cpp)

    TitleScene();

    static std::shared_ptr<TitleScene> create();
    static std::shared_ptr<Scene> scene();

    void goToStages();
    /// Tap-to-start hears one tap, wherever that lands, and only while the title is in front with no popup open.
    void addListener();
    void removeListener();
    void checkAttendance();

    // The row of buttons (TitleMenu.cpp)

    void showShop();
    void showSetting();
    void showAchievement();
    void showReview();
    void showFacebook();
    void openOfferWall();

    // The back key, for the title and every popup over it (TitleBackKey.cpp)

    bool onKeyReleased(KeyCode key) override;
    void messageBoxClosed();
    void exitGame();

    // The starter offer (StarterOffer.cpp)

    void onStarterPackSmall();
    void onStarterPackMiddle();
    void onStarterPackBig();
    void onCloseStarterPackClick();
    /// Also keeps every touch from `node` until the sandglass is removed.
    static void showSandglass(Node& node);

    // Reports of the store and the games service (TitleListeners.cpp)

    void addIAPListener();
    void onInitialized(bool /*succeeded*/) override {}
    void onSuccess(const Product& product) override;
    void onFailure(const Product& product, const std::string& message) override;
    void onCanceled(const Product& product) override;
    void onProductRequestSuccess(const std::vector<Product>& products) override;
    void onProductRequestFailure(const std::string& message) override;

    void onConnectionStatusChanged(int status) override;
    void onScoreSubmitted() override;
    void onIncrementalAchievementUnlocked(const std::string& name) override;
    void onIncrementalAchievementStep(const std::string& name, int step) override;
    void onAchievementUnlocked(const std::string& name) override;

    // Friends, ranks and messages, which this edition does not have (dormant/TitleSocial.cpp)

    void showInvite();
    void showMessageBox();
    void showRank();
    void showMoreApps() {}
    void showFreeFlag();
    void closePopup();
    void onFriendsComplete();
    void onLoadGameFriendsComplete();
    void onLoadGameMessagesComplete();
    void onDeleteUserInfoComplete();
    void onFriendsErrorComplete(const char* code, const char* message);
    void onLoadGameFriendsErrorComplete(const char* code, const char* message);
    void onLoadGameMessagesErrorComplete(const char* code, const char* message);
    void onDeleteUserInfoErrorComplete(const char* code, const char* message);

    // Unused (dormant/TitleLeftovers.cpp)

    virtual void keyDown(DesktopKey key);
    void onKeyBackClicked();
    void alignHorizontal(const std::vector<Node*>& items) const;
    void snailSchedule(float /*dt*/) {}

    GoldGemFlag* balanceBar = nullptr;
    /// Invisible, over the start prompt.
    Button* startButton = nullptr;

private:
    void connectGamesService();
    void addScenery();
    Sprite* addAnimal(std::string_view frame, float x);
    void addStartPrompt();
    void addBalanceBar();
    void addLayout();
    void greetPlayer();
    void onStartTap(const Touch& touch);
    void startBlinking();
    void blinkLabel();
    void chickSchedule(float dt);
    void wolfSchedule();

    void addButtons();
    void addGlows(Vec2 position, int firstTag, int secondTag);
    void timeTick();

    void offerStarterPackEveryOtherTime();
    void showStarterOffer();
    void showStarterPrices();
    void buyStarterPack(GemProduct pack);
    void removeSandglass();

    Size winSize = windowSize();
    Sprite* background = nullptr;
    Sprite* rabbit = nullptr;
    Sprite* wolf = nullptr;
    Sprite* sandglass = nullptr;
    Node* startPrompt = nullptr;
    /// Owned here, since some markets leave it out of the menu.
    std::shared_ptr<MenuItem> videoButton;
    Label* videoTimerLabel = nullptr;
    TouchSubscription touchListener;
    Handle<Node> starterOffer;
    Handle<Node> openPopup;
};

} // namespace quorvane
