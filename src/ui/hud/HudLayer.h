#pragma once

#include "core/Codes.h"
#include "ui/DesktopKey.h"
#include "ui/EnableLayer.h"

#include <array>

namespace engine {
class BitmapLabel;
class Button;
class Label;
} // namespace engine

namespace quorvane {

class QuorvaneButton;

/// Everything drawn over a stage: the pad, the counters and the messages. The stage's popups are its children.
class HudLayer : public EnableLayer {
public:
    HudLayer();

    static std::shared_ptr<HudLayer> create();

    // Counters (Counters.cpp)

    void initializeSreen(int heartCount);
    void setLife(int life);
    void updateCoin(int coins);
    /// `count` is the stage's number of stars, this one included.
    void starCollected(int count);
    void keyCollected();

    // Controls (Controls.cpp)

    void setButtonSize(float setting);
    void enableButtons(bool on);
    void enableJoystick(bool on);
    void keyDown(DesktopKey key);
    void keyUp(DesktopKey key);
    bool onKeyReleased(KeyCode key) override;

    /// The pause popup opens only while play is running.
    void showPauseLayer();
    void showPauseLayerLater();
    void showPauseLayerInASecond();
    void showGameContinueLayer();

    void useInvisible();
    void useImmortal();
    void onExtraHeartClick();

    // Messages (Messages.cpp)

    void showTalk(std::string_view text);
    void displayBossEnergy(std::string_view title);
    void setBossEnergy(int percent);
    void showAchievementComplete(std::string_view text);

    // Unused (../dormant/HudLeftovers.cpp and HudOffers.cpp)

    void onToucheMoved(const Touch& /*touch*/) {}
    void onToucheEnded(const Touch& /*touch*/) {}
    void reduceLife();
    void starCollectedFancy(int count, Vec2 from);
    void hideTalk();
    void invisibleTouched();
    void showGameOverLayer();
    void showDialog(std::string_view message, std::string_view yesText, std::string_view noText);
    void messageBoxClosed(Node& caller);

    void showInvisibleLayer();
    void showImmortalLayer() {}
    void closeInvisibleLayer();
    void closeImmortalLayer();
    void buyThreeInvisible();
    void buyTenInvisible();
    void buyThreeImmortal();
    void buyTenImmortal();
    void suggestShopClosed(Node& caller);
    void showCoinShopLayer();
    void showShopLayer();

    /// The continue popup offers its video once in a stage.
    bool videoReviveUsed = false;

private:
    void addTopBar();
    void addCoinCount();
    void addPad();
    void addMenuButtons();
    void drawHearts(int count);
    void offerHeartVideo();
    Sprite* starSlot(int count) const;
    void fillStarSlot(int count, float sparkleScale);
    Sprite* addBossBar(std::string_view picture, Vec2 leftEnd);
    void achievementEffect();
    static void nodeMoveDone(Node& node);

    void starChange();
    static void spriteMoveDone(Node& node);
    void addInvisibleOfferButtons(Size panel);
    void buyUses(const char* key, int uses, int price, EnableLayer* offer);
    void closeOffer(Handle<EnableLayer>& offer);

    Size winSize = windowSize();
    /// How far the counters keep from the top edge and the sides, on screens that crop them.
    Vec2 inset;

    QuorvaneButton* directionPad = nullptr;
    QuorvaneButton* fireButton = nullptr;
    QuorvaneButton* jumpButton = nullptr;
    std::vector<QuorvaneButton*> padButtons;
    Handle<MenuItem> invisibleUseButton;
    Handle<MenuItem> immortalUseButton;
    Handle<Button> heartVideoButton;
    bool heartVideoOffered = false;

    std::vector<Sprite*> hearts;
    BitmapLabel* coinLabel = nullptr;
    Sprite* coinIcon = nullptr;
    std::array<Sprite*, starsPerStage> starSlots{};
    Sprite* keySlot = nullptr;
    int pendingStar = 0;

    static constexpr int bossBarWidth = 600;

    Label* talkText = nullptr;
    BitmapLabel* bossTitle = nullptr;
    Sprite* bossBarBack = nullptr;
    Sprite* bossBarFill = nullptr;
    Handle<Node> toast;

    Handle<EnableLayer> invisiblePopup;
    Handle<EnableLayer> immortalPopup;
};

/// Pause and resume the stage being played, if there is one.
void holdStage();
void releaseStage();

} // namespace quorvane
