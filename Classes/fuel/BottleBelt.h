#pragma once

#include <array>

#include "SoundLoop.h"

namespace game {

/// The bottling line's belt, with its gears and its rumble.
class BottleBelt {
public:
    void build(Node& parent);

    /// From the beginning. The belt takes 1.1 s to get going, and the gears `gearDelay`.
    void start(double gearDelay);
    void pause();
    void resume();

private:
    void rumble() { sound.start("machine_4.mp3"); }

    Sprite* beltTile1 = nullptr;
    Sprite* beltTile2 = nullptr;
    std::array<Sprite*, 15> gear{};
    SoundLoop sound;
};

}  // namespace game
