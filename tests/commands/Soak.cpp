// Makes seeded mischief in every scene of the game for many frames. Meant for the build with the sanitizers.

#include <iostream>

#include "CommandLine.h"
#include "Levels.h"
#include "Mischief.h"

namespace {

using namespace play;

struct Tally {
    long visits = 0;
    long finished = 0;
};

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

// The scenes outside the levels, from which returnToMap need not go back first.
bool isInShell(Player& player) {
    return player.scene() == "SplashScreen" || player.scene() == "MainScreen_1" || player.scene() == "LevelScreen";
}

/// From wherever the mischief has led, to a map that stands still.
void returnToMap(Player& player) {
    // The mischief may have left the finger down, so it is lifted before anything else.
    player.up();
    player.wait(1.6);
    if (!isInShell(player)) player.back();
    player.goToMap();
    player.wait(4.2);
    require(player.loopsPlaying().empty(), "A loop plays on the map");
}

/// Most visits keep the exits shut, and then the level has to be finished.
void visit(Player& player, int level, engine::Random& random, Tally& tally) {
    // True for two draws out of three.
    const bool staying = random.below(3) > 0;
    Mischief mischief(player, random.below(1 << 30), staying ? Mischief::Exits::Shut : Mischief::Exits::Open);
    const Walkthrough& walkthrough = Walkthrough::of(level);
    player.forget();
    player.openLevel(level);
    const auto isOver = [&] {
        return player.heard(Walkthrough::kFanfare) || player.count(Event::Kind::Scene, "LevelScreen");
    };
    // Stops after 150 rounds, or sooner when the fanfare sounds or the map appears.
    for (int round = 0; round < 150 && !isOver(); ++round) mischief.playAndStray(walkthrough);
    // With the exits open the level may already have been left, so finishing it is asked just of
    // the visits that stay.
    if (staying) walkthrough.finish(player);
    // More pranks after the end, to provoke a second fanfare. The check that follows also keeps
    // the amount added to finished at 0 or 1.
    for (int prank = 0; prank < 30; ++prank) mischief.prank();
    require(player.heard(Walkthrough::kFanfare) <= 1, "The level ended twice");
    ++tally.visits;
    tally.finished += player.heard(Walkthrough::kFanfare);
}

/// One launch of the game. Returns the frames that it ran.
long sitting(std::uint64_t seed, Tally& tally) {
    Player player({.seed = seed});
    engine::Random random(seed);
    // Unlocks every level, so that the visits need not earn them in turn.
    for (int level = 1; level <= game::kLevelCount; ++level) engine::store().set(game::UnlockKey(level), true);
    Mischief inShell(player, seed, Mischief::Exits::Open);
    for (int level = 1; level <= game::kLevelCount; ++level) {
        try {
            for (int prank = 0; prank < 40; ++prank) inShell.prank();
            returnToMap(player);
            visit(player, level, random, tally);
            returnToMap(player);
            require(player.missingAssets().empty(), "An asset is missing");
        } catch (const std::runtime_error& problem) {
            // Names the seed and level, because a run started with that seed begins with the same
            // sitting.
            throw std::runtime_error("seed " + std::to_string(seed) + numbered(", level %d: ", level) + problem.what());
        }
    }
    // Rounded, since the division may land just beside a whole number of frames.
    return std::lround(player.time() / engine::kFrameSeconds);
}

}  // namespace

int main(int count, char** words) try {
    host::CommandLine line(count, words);
    const auto wanted = static_cast<long>(line.number("--frames", 1));
    std::uint64_t seed = line.number("--seed", 1);
    line.finish();

    Tally tally;
    // Sittings run to their end, so the total can exceed the frames wanted. The default of 1 gives
    // a single sitting, and each further one takes the next seed.
    long frames = 0;
    while (frames < wanted) frames += sitting(seed++, tally);
    std::cout << frames << " frames, " << tally.visits << " visits to levels, " << tally.finished << " finished\n";
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "soak: " << problem.what() << '\n';
    return 1;
}
