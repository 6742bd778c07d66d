#pragma once

#include <array>

#include "Levels.h"

// The town on the level map, which lives its life by itself.
namespace game {

/// Returns the `LevelPicture`s: the place of each level, in level order.
std::array<Sprite*, kLevelCount> buildTown(Node& map);

void buildCar(Node& map);

}  // namespace game
