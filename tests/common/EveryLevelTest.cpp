// What holds for every level, played by its walkthrough.

#include "Levels.h"
#include "Matchers.h"
#include "Mischief.h"

namespace play {
namespace {

constexpr int kSeeds = 6;

class EveryLevel : public testing::TestWithParam<int> {
protected:
    // Must stay above walkthrough: members are initialised in order of declaration, and
    // walkthrough is looked up by this number.
    const int level = GetParam();
    const Walkthrough& walkthrough = Walkthrough::of(level);
};

TEST_P(EveryLevel, PlaysFromTheMapToItsEndAndBack) {
    Player player;
    const std::string nextKey = game::UnlockKey(level + 1);
    player.openLevel(level);
    // Looks for the next level's key until the fanfare is heard, and throws to end the play at the
    // moment the key came too soon.
    player.onFrame = [&] {
        if (!player.heard(Walkthrough::kFanfare) && player.game().runtime().store().get(nextKey)) {
            throw std::runtime_error("Unlocked before the end");
        }
    };
    walkthrough.finish(player);
    // The last level has no next one to unlock, so there the key must stay unset.
    EXPECT_EQ(player.stored(nextKey), level < game::kLevelCount);

    // Leaves time for a second fanfare or a late hint to show up before they are checked.
    player.wait(10);
    EXPECT_EQ(player.heard(Walkthrough::kFanfare), 1);
    EXPECT_FALSE(player.sees("hand.png"));
    player.screenshot();
    player.leaveLevel();
    EXPECT_EQ(player.scene(), "LevelScreen");
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
    EXPECT_THAT(player.missingAssets(), IsEmpty());
}

TEST_P(EveryLevel, IntroFitsItsPanelAndEndsByItself) {
    Player player;
    player.openLevel(level);
    player.wait(0.5);
    const Rect panel = player.see("Comon_Popup.png").box;
    const Rect inside{panel.left + 100, panel.bottom + 40, panel.right - 40, panel.top - 20};
    for (const Seen& seen : player.look()) {
        // Text is seen by its wording and pictures by their file name; wordings of one or two
        // characters are not checked.
        if (!seen.name.ends_with(".png") && seen.name.size() > 2) {
            EXPECT_TRUE(inside.contains(seen.box)) << seen.name;
        }
    }
    // The skip button is not tapped, so the intro has to go away by its own timing.
    player.waitUntil([&] { return !player.sees("Comon_Character.png") && !player.sees("skip.png"); });
    walkthrough.finish(player);
}

TEST_P(EveryLevel, MischiefCannotBreakItOrEndItTwice) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Player player({.seed = static_cast<std::uint64_t>(seed)});
        Mischief mischief(player, seed, Mischief::Exits::Shut);
        player.openLevel(level);
        // Ends early once the fanfare is heard; otherwise 150 rounds are the limit, and finish
        // below plays whatever is left.
        for (int round = 0; round < 150 && !player.heard(Walkthrough::kFanfare); ++round) {
            mischief.playAndStray(walkthrough);
        }
        walkthrough.finish(player);
        for (int prank = 0; prank < 60; ++prank) mischief.prank();
        player.wait(10);
        EXPECT_EQ(player.heard(Walkthrough::kFanfare), 1);
        EXPECT_THAT(player.missingAssets(), IsEmpty());
    }
}

TEST_P(EveryLevel, LeavesNoLoopPlayingWheneverItIsLeft) {
    Player player;
    Mischief mischief(player, level, Mischief::Exits::Shut);
    for (int visit = 0; visit < 12; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        player.forget();
        player.openLevel(level);
        // Each visit goes deeper before it is left: one round at visit 0, 34 at visit 11.
        for (int round = 0; round <= 3 * visit; ++round) mischief.playAndStray(walkthrough);
        while (player.scene() != "LevelScreen") {
            // Even visits leave by back(), odd ones by the buttons, where Setting.png is tapped as
            // long as Level.png is not on show.
            if (visit % 2 == 0) {
                player.back();
            } else {
                player.tap(player.sees("Level.png") ? "Level.png" : "Setting.png");
            }
            player.wait(1.1);
        }
        EXPECT_THAT(player.loopsPlaying(), IsEmpty());
    }
}

std::vector<int> levels() {
    std::vector<int> numbers;
    for (const auto& entry : Walkthrough::all()) numbers.push_back(entry.first);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(levels()),
                         [](const auto& test) { return Walkthrough::of(test.param).name; });

}  // namespace
}  // namespace play
