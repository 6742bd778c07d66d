#pragma once

#include "Player.h"

namespace play {

/// The next right move at a bagging line, if it has slid in and there is one to make now. Says whether it made one.
/// `bagFront` is the picture of that plant's open bag.
bool moveAtBaggingLine(Player& player, const std::string& bagFront);

}  // namespace play
