#pragma once

#include "Globals.h"

namespace game {

/// The moving surface of the river, which both of the level's scenes show.
inline Sprite* addRipples(Node& parent, Point position, const Look& look = {}) {
    Sprite* ripples = parent.addSprite("rever_water1.png", position, look);
    ripples->run(forever(animate(frames("rever_water%d.png", 1, 13), 0.08)));
    return ripples;
}

}  // namespace game
