/*
 * Keeps a table of walkthroughs by level, and plays one by repeating its next move until a
 * condition holds or game time runs out.
 */
#include "Walkthrough.h"

namespace play {
namespace {

/// In game seconds; no level takes half as long.
constexpr double kPatience = 600;

std::map<int, const Walkthrough*>& registry() {
    // Built on first use, so walkthroughs in other source files can enter themselves whatever the
    // order of static initialisation.
    static std::map<int, const Walkthrough*> walkthroughs;
    return walkthroughs;
}

}  // namespace

Walkthrough::Walkthrough(int levelNumber, const char* levelName, NextMove nextMove)
    : level(levelNumber), name(levelName), nextMove_(nextMove) {
    // A later walkthrough for the same level replaces the earlier one.
    registry()[level] = this;
}

const std::map<int, const Walkthrough*>& Walkthrough::all() {
    return registry();
}

void Walkthrough::playUntil(Player& player, const std::function<bool()>& done) const {
    const double deadline = player.time() + kPatience;
    while (!done()) {
        if (player.time() > deadline) throw std::runtime_error("Stuck in " + player.scene());
        if (player.sees("skip.png")) {
            player.tap("skip.png");
        } else {
            nextMove_(player);
        }
        // Game time must pass even when there was no move, or the deadline would never come.
        player.wait(0.1);
    }
}

void Walkthrough::playUntilHeard(Player& player, const std::string& sound) const {
    playUntil(player, [&] { return player.heard(sound) > 0; });
}

}  // namespace play
