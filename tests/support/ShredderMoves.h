#pragma once

#include "Player.h"

namespace play {

/// Makes the next move at the shredder, whose waste pictures have names that start with `waste`. Says whether there
/// was one to make.
bool workShredder(Player& player, const std::string& waste);

}  // namespace play
