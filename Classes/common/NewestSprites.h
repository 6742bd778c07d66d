#pragma once

#include <deque>

#include "Globals.h"

namespace game {

/// Bounds what a machine turns out for as long as the game is left on: the oldest sprites, long buried, are removed.
class NewestSprites {
public:
    explicit NewestSprites(std::size_t howMany) : limit(howMany) {}

    Sprite* keep(Sprite* sprite) {
        sprites.push_back(sprite);
        if (sprites.size() > limit) {
            sprites.front()->remove();
            sprites.pop_front();
        }
        return sprite;
    }

private:
    std::size_t limit;
    std::deque<Sprite*> sprites;
};

}  // namespace game
