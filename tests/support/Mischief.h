#pragma once

#include "Walkthrough.h"

namespace play {

/// Seeded nonsense, as a small child and a busy phone would make it.
class Mischief {
public:
    /// Whether it may leave the level, by the back key or the settings panel.
    enum class Exits { Shut, Open };

    Mischief(Player& player, std::uint64_t seed, Exits exits) : player_(player), random_(seed), exits_(exits) {}

    /// Plays well, breaks off at a random frame, even in the middle of a drag, and then makes some mischief.
    void playAndStray(const Walkthrough& walkthrough);
    /// One tap, drag, scribble, wait, pause or lost surface. May leave the finger down.
    void prank();

private:
    Point anywhere();
    Point somewhereTempting();
    void press(Point point);
    void scribble();
    void interrupt();

    Player& player_;
    engine::Random random_;
    Exits exits_;
};

}  // namespace play
