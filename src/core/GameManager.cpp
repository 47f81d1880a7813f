/*
 * Loads the shared balances and item counts from the store when the manager is first asked for,
 * and sets the launch volumes. The boss lookup and the angle helper are static and touch none of
 * that state.
 */
#include "core/GameManager.h"

#include "core/Angles.h"
#include "core/Saturate.h"
#include "core/SavedKeys.h"
#include "engine/services/Audio.h"
#include "engine/services/Store.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr float musicVolumeAtLaunch = 0.5f;
constexpr float effectsVolumeAtLaunch = 2.0f;
/// Theme and stage, in the order of the bosses' numbers.
constexpr std::array<std::pair<int, int>, 4> bossStages{{{1, 8}, {3, 8}, {5, 8}, {6, 9}}};

// Balances are kept negated: a stored -250 is 250 coins to getCoin. The getters negate again,
// which would overflow for the lowest int.
int storedBalance(const char* key, int fallback) {
    return negatable(store().getInt(key, fallback));
}

} // namespace

std::unique_ptr<GameManager> GameManager::m_mySingleton;

// With no stored flags the fallback is -5, a full set. It reads maxFlag, which must therefore stay
// declared before flags.
GameManager::GameManager()
    : flags(storedBalance(saved::flags, -maxFlag)), coins(storedBalance(saved::coins, 0)),
      gems(storedBalance(saved::gems, 0)), extraLifeCount(store().getInt(saved::extraLifeItems, 0)),
      immortalCount(store().getInt(saved::immortalItems, 0)), invisibleCount(store().getInt(saved::invisibleItems, 0)),
      doubleJumpCount(store().getInt(saved::doubleJumpItems, 0)),
      guidedMissileCount(store().getInt(saved::guidedMissileItems, 0)) {
    audio().setMusicVolume(musicVolumeAtLaunch);
    audio().setEffectsVolume(effectsVolumeAtLaunch);
}

GameManager& GameManager::sharedGameManager() {
    if (!m_mySingleton) {
        // The pointer is set only after the constructor returns, so the constructor must not call
        // game().
        m_mySingleton = std::make_unique<GameManager>();
    }
    return *m_mySingleton;
}

void GameManager::exitGame() {
    runtime().quit();
}

std::optional<int> GameManager::bossNumber(int theme, int stage) {
    const auto found = std::ranges::find(bossStages, std::pair{theme, stage});
    // The position in the table is the number: theme 5, stage 8 gives 2.
    return found != bossStages.end() ? std::optional(static_cast<int>(found - bossStages.begin())) : std::nullopt;
}

double GameManager::getAngle(Vec2 a, Vec2 b) {
    // The result runs from about -180 to 180; a point straight above b in y gives about 90.
    return std::atan2(double{a.y} - b.y, double{a.x} - b.x) * 180 / roughPi;
}

} // namespace quorvane
