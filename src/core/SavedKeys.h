#pragma once

// Every key of the saved game. A later build must read an earlier one's save, so none may change. The keys of weapons
// and costumes stand in their tables (Loadout.cpp), and those of the achievement counters in Achievements.h.

#include <string>
#include <string_view>

namespace quorvane::saved {

// Balances, each stored negated
inline constexpr const char* coins = "CCnt";
inline constexpr const char* gems = "GCnt";
inline constexpr const char* flags = "FCnt";
inline constexpr const char* lastFlagSpentTime = "LastFlagSpentTime";

// Items
inline constexpr const char* extraLifeItems = "I_EL";
inline constexpr const char* immortalItems = "I_Im";
inline constexpr const char* invisibleItems = "I_Iv";
inline constexpr const char* doubleJumpItems = "I_DJ";
inline constexpr const char* guidedMissileItems = "I_GM";
inline constexpr const char* doubleJumpBackup = "DoubleJumpBackup";
inline constexpr const char* guidedMissileBackup = "GuidedMissileBackup";
inline constexpr const char* invisibleItemCount = "InvisibleItemCount";
inline constexpr const char* immortalItemCount = "ImmortalItemCount";
inline constexpr const char* invisibleCount = "InvisibleCount";

// Player settings
inline constexpr const char* musicVolume = "MusicVolumn";
inline constexpr const char* soundVolume = "SoundVolumn";
inline constexpr const char* musicOn = "MusicOn";
inline constexpr const char* soundOn = "SoundOn";
inline constexpr const char* notificationOn = "NotificationOn";
inline constexpr const char* buttonSize = "ButtonSize";

// Loadout
inline constexpr const char* lastWeapon = "LastWeapon";
inline constexpr const char* lastCostume = "LastCostume";

// Progress; themes and stages count from 0
std::string bestStarsKey(int theme, int stage);
std::string lastClearedKey(int theme);
std::string rewardTakenKey(std::string_view achievementKey);
inline constexpr const char* totalStars = "Tt_SC";
inline constexpr const char* killCount = "KC";

// Title, ads and review
inline constexpr const char* convertedToUserDefault = "ConvertedToUserDefault";
inline constexpr const char* isFirstPlaying = "IsFirstPlaying";
inline constexpr const char* starterPackShown = "StarterPackShown";
inline constexpr const char* starterPackPurchased = "StarterPackPurchased";
inline constexpr const char* filtered = "Filtered";
inline constexpr const char* videoAdsWatchTime = "VideoAdsWatchTime";
inline constexpr const char* adsCounter = "adsCounter";
inline constexpr const char* clearCount = "ClearCount";
inline constexpr const char* reviewPlease = "ReviewPlease";

// Accounts
inline constexpr const char* bannedUserList = "BannedUserList";
inline constexpr const char* invitedUserList = "InvitedUserList";
inline constexpr const char* backupComplete = "BackupComplete";
inline constexpr const char* isLogin = "IsLogin";
inline constexpr const char* allAgreed = "AllAgreed";

/// From 0 to 3, whatever is stored.
int bestStars(int theme, int stage);
int starsInTheme(int theme);
/// The highest stage cleared, from -1 (none) to 9.
int lastClearedStage(int theme);

// A record is never lowered. Neither of these flushes.

/// Also raises the star total by the improvement.
void recordStars(int theme, int stage, int stars);
void recordStageCleared(int theme, int stage);

} // namespace quorvane::saved
