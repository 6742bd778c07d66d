#pragma once

#include "Globals.h"

namespace game {

inline constexpr int kLevelCount = 8;

/// Defined in Classes/Levels.cpp, the only file that knows the levels.
std::unique_ptr<Scene> firstSceneOf(int level);

inline std::string UnlockKey(int level) {
    return numbered("Level%d", level);
}

}  // namespace game
