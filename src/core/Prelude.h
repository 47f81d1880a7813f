#pragma once

// What nearly every file of the game needs of the engine.

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

inline constexpr Color outlineGreen{5, 126, 45};
inline constexpr Color outlineOrange{241, 74, 1};
inline constexpr Color outlineBlue{46, 124, 179};

namespace font {
inline constexpr const char* cjk = "NotoSansCJKjp-Bold.otf";
inline constexpr const char* latin = "NotoSans-Bold.ttf";
inline constexpr const char* pixel = "BitDust Two.ttf";
inline constexpr const char* hud = "Quorvanic.fnt";
inline constexpr const char* damage = "DemageNumber.fnt";
} // namespace font

} // namespace quorvane
