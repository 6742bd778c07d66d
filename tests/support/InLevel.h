#pragma once

#include "Matchers.h"

namespace play {

/// For tests that begin at the first frame of a level and let its walkthrough take them to the step they are about.
template <int level>
class InLevel : public testing::Test {
protected:
    InLevel() { player.openLevel(level); }

    void playUntil(const std::function<bool()>& done) { Walkthrough::of(level).playUntil(player, done); }
    void playUntilHeard(const std::string& sound) { Walkthrough::of(level).playUntilHeard(player, sound); }

    void playUntilLit(const std::string& picture) {
        playUntil([&] { return player.seesLit(picture); });
    }

    Player player;
};

}  // namespace play
