#pragma once

#include "core/Codes.h"
#include "core/KeyStates.h"
#include "core/Market.h"
#include "core/Prelude.h"
#include "engine/widgets/Menu.h"

#include <array>
#include <map>

namespace engine {
class Label;
class RenderTexture;
} // namespace engine

namespace quorvane {

class AchievementManager;
class GameContinueLayer;
class GameOverLayer;
class GameStartLayer;
class GemShopLayer;
class GoldGemFlag;
class GoldShopLayer;
class HelloWorld;
class HudLayer;
class MainSettingLayer;
class OptionLayer;
class PauseLayer;
class ShopLayer;
class StageSelectScene;
class ThemeSelectScene;
class TitleScene;

/// One switch for each kind of item.
struct ArmedItems {
    std::array<bool, itemKindCount> armed{};

    bool& operator[](ItemKind item) { return armed[static_cast<std::size_t>(item)]; }
    bool operator[](ItemKind item) const { return armed[static_cast<std::size_t>(item)]; }
};

/// What all screens share. Each group of members is defined in the file that its heading names.
class GameManager {
public:
    GameManager();

    static GameManager& sharedGameManager();
    void exitGame();

    // Saved values (SavedValues.cpp). Nothing reaches the disk before a flush.

    /// Gives 1 when what is stored cannot be read as a number.
    int getIntegerForKey(std::string_view key, int fallback) const;
    bool getBoolForKey(std::string_view key, bool fallback) const;
    float getFloatForKey(std::string_view key, float fallback) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback) const;
    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value);
    /// Booleans and strings also go to the mirror, and only there until the title has marked the store as converted.
    void setBoolForKey(std::string_view key, bool value);
    void setStringForKey(std::string_view key, std::string_view value);
    /// Saves the coins, the gems and everything written since the last flush, all or nothing.
    void flush();

    // Balances and items (Currencies.cpp; no screen spends flags, so they are in dormant/Flags.cpp)

    int getCoin() const { return -coins; }
    int getGem() const { return -gems; }
    int getFlag() const { return -flags; }
    /// In memory only.
    void addCoin(int count);
    void saveCoin();
    /// Flushes.
    void addGem(int count);
    /// Write the goods first and pay last: the payment's one flush then saves both.
    void payCoins(int price);
    void payGems(int price) { addGem(-price); }
    /// In memory only, for goods whose own flush then saves both.
    void takeGems(int price);
    void setFlag(int count);
    void addFlag(int count);
    void scheduleLocalNotification();
    void showAdColonyVideo();
    void showAdColonyVideoDone();

    int getItemCount(ItemKind item) const;
    /// Flushes.
    void addItemCount(ItemKind item, int count);
    void setItemCount(ItemKind item, int count);

    int getItemExtraLifeCount() const { return getItemCount(ItemKind::ExtraLife); }
    int getItemImmortalCount() const { return getItemCount(ItemKind::Immortal); }
    int getItemInvisibleCount() const { return getItemCount(ItemKind::Invisible); }
    int getItemDoubleJumpCount() const { return getItemCount(ItemKind::DoubleJump); }
    int getItemGuidedMissileCount() const { return getItemCount(ItemKind::GuidedMissile); }
    void addItemExtraLifeCount(int count) { addItemCount(ItemKind::ExtraLife, count); }
    void addItemImmortalCount(int count) { addItemCount(ItemKind::Immortal, count); }
    void addItemInvisibleCount(int count) { addItemCount(ItemKind::Invisible, count); }
    void addItemDoubleJumpCount(int count) { addItemCount(ItemKind::DoubleJump, count); }
    void addItemGuidedMissileCount(int count) { addItemCount(ItemKind::GuidedMissile, count); }
    void setItemExtraLifeCount(int count) { setItemCount(ItemKind::ExtraLife, count); }
    void setItemImmortalCount(int count) { setItemCount(ItemKind::Immortal, count); }
    void setItemInvisibleCount(int count) { setItemCount(ItemKind::Invisible, count); }
    void setItemDoubleJumpCount(int count) { setItemCount(ItemKind::DoubleJump, count); }
    void setItemGuidedMissileCount(int count) { setItemCount(ItemKind::GuidedMissile, count); }

    // Sound (Sound.cpp)

    void playSoundEffect(SoundId sound);
    /// The pair of effects that answers a choice, a purchase or an achievement.
    void playSelectSound();
    void playMusic(MusicId music);

    // Player settings (PlayerSettings.cpp). Volumes and the button size run from 0 to 1. Every setter flushes.

    float getMusicVolumn() const;
    float getSoundVolumn() const;
    float getButtonSize() const;
    bool getMusicOn() const;
    bool getSoundOn() const;
    bool getNotificationOn() const;
    void setMusicVolumn(float volume);
    void setSoundVolumn(float volume);
    void setButtonSize(float size);
    void setMusicOn(bool on);
    void setSoundOn(bool on);
    void setNotificationOn(bool on);

    // Weapons and costumes (Loadout.cpp). No setter flushes, and what is read always lies within its table.

    WeaponKind getLastWeapon() const;
    void setLastWeapon(WeaponKind weapon);
    /// The equipped weapon's shot, from 0 to 8.
    int getBulletType() const;
    int getWeaponRate() const;
    int getPowerLevel(WeaponKind weapon) const;
    int getRateLevel(WeaponKind weapon) const;
    void addPowerLevel(WeaponKind weapon);
    void addRateLevel(WeaponKind weapon);
    const char* getPowerKey(WeaponKind weapon) const;
    const char* getRateKey(WeaponKind weapon) const;
    /// Null for the gun, which everyone has.
    const char* getWeaponKey(WeaponKind weapon) const;
    bool getWeaponUnlocked(WeaponKind weapon) const;
    void setWeaponUnlocked(WeaponKind weapon);

    CostumeIndex getLastCostume() const;
    void setLastCostume(CostumeIndex costume);
    bool getCostumeUnlocked(CostumeIndex costume) const;
    void setCostumeUnlocked(CostumeIndex costume);
    const char* getCostumeKey(CostumeIndex costume) const;
    const char* getCostumeImageName(CostumeIndex costume) const;
    const char* getCostumeName(CostumeIndex costume) const;
    /// Valid for the whole run; asking allocates nothing.
    const char* getPlayerInfoName(CostumeIndex costume, PlayerAnimation animation) const;

    // Controls (Controls.cpp)

    void buttonDown(ControlButton button);
    void buttonUp(ControlButton button);
    void keyInputDown(GamepadKey key);
    void keyInputUp(GamepadKey key);

    // Set-top boxes report their keys here too; the game takes them from keyInputDown and keyInputUp alone.
    void setDaduziLeftPressed(bool) {}
    void setDaduziRightPressed(bool) {}
    void setDaduziDownPressed(bool) {}
    void setDaduziUpPressed(bool) {}
    void setDaduziAPressed(bool) {}
    void setDaduziBPressed(bool) {}
    void setDaduziXPressed(bool) {}
    void setDaduziYPressed(bool) {}
    void setDaduziBackPressed(bool) {}

    // Stages (GameManager.cpp; getMaxStageForTheme in dormant/CoreLeftovers.cpp)

    static bool isBoss(int theme, int stage) { return bossNumber(theme, stage).has_value(); }
    /// What `HelloWorld::initBoss` takes; nothing for an ordinary stage.
    static std::optional<int> bossNumber(int theme, int stage);
    static int getMaxStageForTheme(int theme);
    /// In degrees, of the way from `b` to `a`.
    static double getAngle(Vec2 a, Vec2 b);

    // Ads (Ads.cpp; onVideoDone in ScreenCalls.cpp)

    void showBanner();
    void hideBanner();
    /// Shows one at every third call.
    void showInterstitial();
    void showVideo(VideoRewardKind reward);
    void onVideoDone();
    void SendAchievement(const char* key, float percent);

    // Screens (Screens.cpp). A layer that is asked for while there is none is built and kept.

    PageId getPage() const { return page; }
    void setPage(PageId newPage);
    HudLayer* getHudLayer() const { return hudLayer; }
    void setHudLayer(Handle<HudLayer> hud) { hudLayer = std::move(hud); }
    HelloWorld* getCurrentStageLayer() const { return currentStageLayer; }
    void setCurrentStageLayer(Handle<HelloWorld> layer) { currentStageLayer = std::move(layer); }
    void setStageScene(Handle<Scene> scene) { stageScene = std::move(scene); }

    /// Starts the title music at every call.
    std::shared_ptr<Scene> getTitleScene();
    /// The list in the scene is new at every call.
    std::shared_ptr<Scene> getThemeSelectScene(bool rebuild);
    std::shared_ptr<Scene> getStageSelectScene(int theme, bool rebuild);
    /// A new scene for that stage of the current theme; null when it cannot be loaded.
    std::shared_ptr<Scene> getStageScene(int stage);
    std::shared_ptr<TitleScene> getTitleLayer();
    std::shared_ptr<StageSelectScene> getStageSelectLayer(bool rebuild);
    std::shared_ptr<AchievementManager> getAchievementLayer();
    std::shared_ptr<ShopLayer> getShopLayer();
    std::shared_ptr<PauseLayer> getPauseLayer();
    std::shared_ptr<GameOverLayer> getGameOverLayer();

    // Screens that nothing opens (dormant/UnusedScreens.cpp)

    std::shared_ptr<Scene> getGameStartScene();
    std::shared_ptr<Scene> getGameOverScene();
    std::shared_ptr<GameStartLayer> getGameStartLayer();
    std::shared_ptr<OptionLayer> getOptionLayer();
    std::shared_ptr<Layer> getGridLayer();
    Layer* getInviteLayer() const { return inviteLayer; }
    Layer* getRankLayer() const { return rankLayer; }

    // Popup stack (ui/PopupStack.cpp; the two "Without" forms in ui/dormant/PopupLeftovers.cpp)

    void pushLayer(Node* parent, std::shared_ptr<Node> popup);
    void pushLayerWithoutDisable(Node* parent, std::shared_ptr<Node> popup);
    void popLayer(Node* popup);
    void popLastLayer();
    void popLayerWithoutAnimation(Node* popup);
    void animateFadeIn(std::shared_ptr<Node> popup, Node* parent);
    void animationFadeInDone(Node* popup);
    void animateFadeOut(Node* popup);
    void animationFadeOutDone(Node* popup);
    void disableLayer(Node* layer);
    void enableLayer(Node* layer);

    // Text helpers (ui/TextHelpers.cpp; the last two in ui/dormant/TextTools.cpp)

    std::shared_ptr<MenuItem> createMenuWithLabel(std::string_view imageFile, std::string_view text, int fontSize,
                                                  Color textColor, Color strokeColor, MenuItem::Handler handler,
                                                  int tag = 0);
    void setLocallizedFont(Label* label);
    std::string getTimeLeftInString(int seconds);
    std::string getShortenedKoreanString(std::string_view text, int byteLimit);
    long strToLong(std::string_view text);

    // Image effects (ui/Effects.cpp; the last four in ui/dormant/ImageTools.cpp)

    void makeItSiluk(Node* node);
    void showParticleExplosion(Node* parent, std::string_view textureFile, Vec2 position);
    std::shared_ptr<Sprite> getGrayScaleImage(std::string_view imageFile);
    std::shared_ptr<Sprite> getSpriteShapeSolidColorSprite(std::string_view imageFile, Color color);
    std::shared_ptr<RenderTexture> createAdditiveBorder(Sprite* sprite, int size, Color color, int opacity);
    std::shared_ptr<RenderTexture> createAdditive(Sprite* sprite, Color color, int opacity, int count);

    // Accounts, which this edition does not have (dormant/Account.cpp, dormant/SettingsMirror.cpp)

    void reset();
    void loadPrivateData();
    void backup();
    void sendKakaoBillingInfo(const char* price);
    void onPostKakaoBillingCompleted(Node* /*sender*/, void* /*data*/) {}
    void onUpdateUserComplete();
    void onUpdateUserErrorComplete(const char* code, const char* message);
    void onLoadGameUserInfoCompleteSecond();
    void onLoadGameUserInfoErrorCompleteSecond(const char* /*code*/, const char* /*message*/) {}
    void addBannedList(std::string_view id);
    void deleteBannedList();
    bool isBanned(std::string_view id) const;
    void addInvitedList(std::string_view id);
    void deleteInvitedList();
    bool isInvited(std::string_view id) const;
    const std::string& convertMyUserDefaultToCharArray();
    void convertCharArrayToMyUserDefault(std::string_view text);

    // Build settings, written at launch

    MarketId marketId = MarketId::AppStore;
    int themeCount = 7;
    /// The number of flags that counts as full.
    int maxFlag = 5;
    bool developerMode = false;

    // The stage being chosen or played; both count from 0

    int currentTheme = 0;
    int currentStage = 0;
    /// Neither paused nor over.
    bool stageRunning = false;
    KeyStates keyStates;
    /// For the next stage, which uses them up.
    ArmedItems armedItems;
    bool costumeBonus = false;

    // Shops and accounts

    /// Negated, as it is stored.
    int flags = 0;
    /// Where the coin shop or the gem store goes back to.
    PageId previousPage = PAGE_NONE;
    std::array<std::string, 10> productPrices;
    VideoRewardKind videoRewardKind = VideoRewardKind::Gem;
    bool loginNeeded = false;
    std::string userId;

    // The latest screen of each kind, which records itself here when it is built

    Handle<TitleScene> titleLayer;
    Handle<ThemeSelectScene> themeSelectLayer;
    Handle<StageSelectScene> stageSelectLayer;
    Handle<MainSettingLayer> settingLayer;
    Handle<AchievementManager> achievementLayer;
    Handle<ShopLayer> shopLayer;
    Handle<GoldShopLayer> goldShopLayer;
    Handle<GemShopLayer> gemShopLayer;
    Handle<GoldGemFlag> goldGemFlag;
    Handle<GameStartLayer> gameStartLayer;
    Handle<PauseLayer> pauseLayer;
    Handle<OptionLayer> optionLayer;
    Handle<GameContinueLayer> gameContinueLayer;
    Handle<GameOverLayer> gameOverLayer;
    Handle<Node> lastPushedLayer;

private:
    friend class GameApp;

    /// The recorded screen; when there is none, a new one that is then kept for the whole run.
    template <class Screen> std::shared_ptr<Screen> recordedOrNew(Handle<Screen>& recorded) {
        if (!recorded) {
            const std::shared_ptr<Screen> screen = Screen::create();
            recorded = screen;
            keptLayers.push_back(screen);
        }
        return share(*recorded);
    }

    static bool isTrashKey(std::string_view key);
    bool isConverted() const;
    int& cachedCount(ItemKind item);
    void setGamepadKey(GamepadKey key, bool held);

    // Calls up into the screens (ScreenCalls.cpp)

    void showCoinsOnHud();
    void resizeHudButtons(float size);
    void pauseFromGamepad();
    void rewardGem();
    void rewardHeart();
    void rewardRevive();

    static std::unique_ptr<GameManager> m_mySingleton;

    /// Both negated, as they are stored.
    int coins = 0;
    int gems = 0;
    int extraLifeCount = 0;
    int immortalCount = 0;
    int invisibleCount = 0;
    int doubleJumpCount = 0;
    int guidedMissileCount = 0;

    /// The last looping music started.
    MusicId currentMusic = MusicId::Title;
    PageId page = PAGE_NONE;
    GamepadKeys gamepadKeys;
    GamepadKey lastKeyCode = GamepadKey::Pause;
    std::map<std::string, std::string, std::less<>> settingsMirror;
    std::string mirrorText;

    Handle<HudLayer> hudLayer;
    Handle<HelloWorld> currentStageLayer;
    Handle<Scene> stageScene;
    Handle<Layer> inviteLayer;
    Handle<Layer> rankLayer;

    std::shared_ptr<Scene> titleScene;
    std::shared_ptr<Scene> themeSelectScene;
    std::shared_ptr<Scene> stageSelectScene;
    std::shared_ptr<Scene> gameStartScene;
    std::shared_ptr<Scene> gameOverScene;
    std::shared_ptr<StageSelectScene> keptStageSelectLayer;
    std::vector<std::shared_ptr<Node>> keptLayers;
};

inline GameManager& game() {
    return GameManager::sharedGameManager();
}

} // namespace quorvane
