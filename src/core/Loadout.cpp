/*
 * Answers which weapon and costume are equipped, unlocked and upgraded. Two constant tables turn a
 * code into store keys, pictures and names, while the equipped choices and levels are read from
 * the store at each call. Stored numbers are checked or clamped on reading, so a damaged one
 * cannot index past a table. Codes passed in by callers go through has, which tests them, or row,
 * which falls back to the first row.
 */
#include "core/GameManager.h"

#include "core/LanguageManager.h"
#include "core/SavedKeys.h"
#include "engine/services/Store.h"

#include <algorithm>
#include <optional>

namespace quorvane {
namespace {

constexpr int rocketBulletType = 7;

// One upgradable property of a weapon. When upgradable is false, valueOf and upgrade leave the key
// alone.
struct Level {
    const char* key;
    /// Otherwise it is always the highest.
    bool upgradable = true;
};

struct Weapon {
    Level power;
    Level rate;
    /// Null for the weapon that everyone has.
    const char* unlockKey;
};

// Indexed by the number of WeaponKind, which is also what the store holds for the equipped weapon.
// Reordering rows would change what players have equipped, and renaming a key would lose the
// progress saved under it.
constexpr std::array<Weapon, weaponCount> weapons{{
    {{"GPow"}, {"GRt"}, nullptr},
    {{"ABPow"}, {"ABRt"}, "ABUl"},
    {{"FGPow"}, {"FGRt", false}, "FGUl"},
    {{"MSPow", false}, {"MSRt"}, "MSUl"},
}};

struct Costume {
    const char* animationId;
    const char* unlockKey;
    const char* picture;
    /// The thief's name was never translated.
    std::optional<TextId> name;
};

// Indexed by the number of CostumeIndex and bound by the same rules as the weapons: keep the order
// and the keys.
constexpr std::array<Costume, costumeCount> costumes{{
    {"pimo", "C_Nn", "costumePimo.png", TextId::CostumePimo},
    {"frog", "C_F", "costumeFrog.png", TextId::CostumeFrog},
    {"sunglass", "B_Sg", "costumeSunglass.png", TextId::CostumeSunglass},
    {"kid", "C_K", "costumeKid.png", TextId::CostumeKid},
    {"thief", "C_Th", "costumeThief.png", std::nullopt},
    {"mithril", "C_MT", "costumeMithril.png", TextId::CostumeMithril},
    {"iron", "C_I", "costumeIron.png", TextId::CostumeIron},
    {"baby", "C_Bb", "costumeBaby.png", TextId::CostumeBaby},
    {"batty", "B_Bt", "costumeBatty.png", TextId::CostumeBatty},
    {"worker", "C_W", "costumeWorker.png", TextId::CostumeWorker},
    {"bunny", "C_Bn", "costumeBunny.png", TextId::CostumeBunny},
    {"indian", "C_Id", "costumeIndian.png", TextId::CostumeIndian},
    {"astronaut", "C_A", "costumeAstronaut.png", TextId::CostumeAstronaut},
    {"hook", "C_Hk", "costumeHook.png", TextId::CostumeHook},
    {"red", "C_R", "costumeRed.png", TextId::CostumeRed},
    {"santa", "C_S", "costumeSanta.png", TextId::CostumeSanta},
}};

/// By PlayerAnimation.
constexpr std::array animationPatterns{"%sFire", "%sStand", "%sLeg", "%sJump", "%sLeg7.png"};

template <class Table, class Code> bool has(const Table& table, Code code) {
    // The cast makes a negative code huge, so one comparison covers both ends.
    return static_cast<std::size_t>(code) < table.size();
}

/// The first row answers for a code outside the table.
template <class Table, class Code> const auto& row(const Table& table, Code code) {
    return table[has(table, code) ? static_cast<std::size_t>(code) : 0];
}

template <class Code, class Table> Code storedCode(const Table& table, const char* key) {
    const auto code = static_cast<Code>(store().getInt(key, 0));
    // A stored -1 or 99 becomes code 0, the first row, before anyone can use it as an index.
    return has(table, code) ? code : Code{};
}

int valueOf(Level level) {
    // A key never written counts as level 1, and so does a stored 0 or less.
    return level.upgradable ? std::clamp(game().getIntegerForKey(level.key, 1), 1, maxWeaponLevel) : maxWeaponLevel;
}

void upgrade(Level level) {
    if (level.upgradable) {
        // There is no cap here, but the old level is clamped before the addition, so the stored
        // number never passes maxWeaponLevel + 1 and is read back as maxWeaponLevel.
        game().setIntegerForKey(level.key, valueOf(level) + 1);
    }
}

auto allAnimationNames() {
    std::array<std::array<std::string, animationPatterns.size()>, costumeCount> names;
    for (std::size_t costume = 0; costume < costumes.size(); ++costume) {
        for (std::size_t kind = 0; kind < animationPatterns.size(); ++kind) {
            // Costume "frog" with "%sStand" gives "frogStand".
            names[costume][kind] = formatText(animationPatterns[kind], costumes[costume].animationId);
        }
    }
    return names;
}

} // namespace

WeaponKind GameManager::getLastWeapon() const {
    return storedCode<WeaponKind>(weapons, saved::lastWeapon);
}

void GameManager::setLastWeapon(WeaponKind weapon) {
    store().setInt(saved::lastWeapon, static_cast<int>(weapon));
}

int GameManager::getBulletType() const {
    const WeaponKind weapon = getLastWeapon();
    // This weapon has one fixed shot, whatever its power key holds.
    if (weapon == WeaponKind::RocketLauncher) {
        return rocketBulletType;
    }
    // The fallback is 0, unlike the 1 in valueOf: a weapon never upgraded fires type 0 although
    // its power level is 1, and the first upgrade stores 2, which gives type 2.
    return std::clamp(getIntegerForKey(getPowerKey(weapon), 0), 0, maxWeaponLevel);
}

int GameManager::getWeaponRate() const {
    return getRateLevel(getLastWeapon());
}

int GameManager::getPowerLevel(WeaponKind weapon) const {
    // The test comes first because row would answer an unknown weapon with the first weapon's
    // level.
    return has(weapons, weapon) ? valueOf(row(weapons, weapon).power) : 1;
}

int GameManager::getRateLevel(WeaponKind weapon) const {
    return has(weapons, weapon) ? valueOf(row(weapons, weapon).rate) : 1;
}

void GameManager::addPowerLevel(WeaponKind weapon) {
    // Without this test an unknown weapon would upgrade the first one in the table.
    if (has(weapons, weapon)) {
        upgrade(row(weapons, weapon).power);
    }
}

void GameManager::addRateLevel(WeaponKind weapon) {
    if (has(weapons, weapon)) {
        upgrade(row(weapons, weapon).rate);
    }
}

const char* GameManager::getPowerKey(WeaponKind weapon) const {
    return row(weapons, weapon).power.key;
}

const char* GameManager::getRateKey(WeaponKind weapon) const {
    return row(weapons, weapon).rate.key;
}

const char* GameManager::getWeaponKey(WeaponKind weapon) const {
    return row(weapons, weapon).unlockKey;
}

bool GameManager::getWeaponUnlocked(WeaponKind weapon) const {
    const char* key = getWeaponKey(weapon);
    // The key is null for the gun, but also for a code outside the table, since row then gives the
    // gun's row. Comparing with Gun keeps such a code locked.
    return key ? getBoolForKey(key, false) : weapon == WeaponKind::Gun;
}

void GameManager::setWeaponUnlocked(WeaponKind weapon) {
    // Nothing is written for the gun or an unknown weapon, as both have a null key.
    if (const char* key = getWeaponKey(weapon)) {
        setBoolForKey(key, true);
    }
}

CostumeIndex GameManager::getLastCostume() const {
    return storedCode<CostumeIndex>(costumes, saved::lastCostume);
}

void GameManager::setLastCostume(CostumeIndex costume) {
    store().setInt(saved::lastCostume, static_cast<int>(costume));
}

bool GameManager::getCostumeUnlocked(CostumeIndex costume) const {
    // Pimo is free to everyone, so his key is not read. The has test keeps an unknown costume from
    // borrowing the first row's key.
    return costume == CostumeIndex::Pimo || (has(costumes, costume) && getBoolForKey(getCostumeKey(costume), false));
}

void GameManager::setCostumeUnlocked(CostumeIndex costume) {
    store().setBool(getCostumeKey(costume), true);
}

const char* GameManager::getCostumeKey(CostumeIndex costume) const {
    return row(costumes, costume).unlockKey;
}

const char* GameManager::getCostumeImageName(CostumeIndex costume) const {
    return has(costumes, costume) ? row(costumes, costume).picture : "costumePimo";
}

const char* GameManager::getCostumeName(CostumeIndex costume) const {
    if (!has(costumes, costume)) {
        return "피모";
    }
    const std::optional<TextId> name = row(costumes, costume).name;
    // A costume without a text id shows this name in every language.
    return name ? text(*name) : "THIEF";
}

const char* GameManager::getPlayerInfoName(CostumeIndex costume, PlayerAnimation animation) const {
    // Built once, at the first call, and never changed, which is what keeps the returned pointers
    // valid.
    static const auto names = allAnimationNames();
    // Both lookups return references into that table. An unknown costume falls back to "pimo" and
    // an unknown animation to the "Fire" name.
    return row(row(names, costume), animation).c_str();
}

} // namespace quorvane
