#pragma once

// The numbers are fixed: saved games, logs and the host know these codes by them.

#include <array>

namespace quorvane {

/// The codes from 0 up, for a loop.
template <class Code, int count> constexpr std::array<Code, count> everyCode() {
    std::array<Code, count> codes{};
    for (int code = 0; code < count; ++code) {
        codes[code] = static_cast<Code>(code);
    }
    return codes;
}

/// The screen on top, which decides what the back key does.
enum class PageId {
    PAGE_NONE = -1,
    PAGE_TITLE,
    PAGE_THEMES,
    PAGE_STAGES,
    PAGE_STAGE,
    PAGE_SETTING,
    PAGE_SHOP,
    PAGE_GOLD,
    PAGE_GEM,
    PAGE_STARTER,
    PAGE_PAUSE,
    PAGE_ACHIEVEMENT,
    PAGE_QUIT,
};
using enum PageId;

enum class ControlButton { Left, Right, DirectionPad, Fire, Jump };

/// The platform's key-event codes.
enum class GamepadKey { Pause = 0, Up = 19, Down = 20, Left = 21, Right = 22, A = 96, B = 97, X = 99, Y = 100 };

enum class SoundId {
    Coin = 2,
    FireSmall,
    FireMiddle,
    GunFire,
    MachineGun1,
    MachineGun2,
    ShotGun,
    Medicine,
    Spring,
    DoorSwitch = 14,
    Jump,
    Chime,
    PowerUp,
    RocketLaunch,
    Immortal,
    Invisible,
    Flame,
};

enum class MusicId { Title = 0, Stage = 1, OneStar = 11, TwoStars = 12, ThreeStars = 13, GameOver = 22 };

enum class WeaponKind { Gun, DoubleGun, FlameGun, RocketLauncher };
inline constexpr int weaponCount = 4;
inline constexpr int maxWeaponLevel = 8;

enum class CostumeIndex {
    Pimo,
    Frog,
    Sunglass,
    Kid,
    Thief,
    Mithril,
    Iron,
    Baby,
    Batty,
    Worker,
    Bunny,
    Indian,
    Astronaut,
    Hook,
    Red,
    Santa,
};
inline constexpr int costumeCount = 16;

/// FirstFrame names a sprite frame; the others name animations.
enum class PlayerAnimation { Fire, Stand, Leg, Jump, FirstFrame };

enum class ItemKind { ExtraLife, Immortal, Invisible, DoubleJump, GuidedMissile };
inline constexpr int itemKindCount = 5;

enum class VideoRewardKind { Gem, Heart, Revive };

inline constexpr int stagesPerTheme = 10;
inline constexpr int starsPerStage = 3;

} // namespace quorvane
