/*
 * Plays levels over and over, or leaves them running, and checks that the heap does not keep
 * growing. Both tests take a first reading after a warm-up, so that what is loaded once and kept
 * does not count, and a second after a much longer stretch. Each reading goes through
 * kilobytesInUse(), which first drops what the player has recorded and the sounds no longer used.
 */
#include <malloc.h>

#include "Levels.h"
#include "Matchers.h"

namespace play {
namespace {

class Memory : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (mallinfo2().uordblks == 0) GTEST_SKIP() << "A sanitizer has taken the allocator's place";
    }

    /// The heap in use, which is also where a software renderer keeps its textures.
    static long kilobytesInUse(Player& player) {
        player.screenshot();
        player.forget();
        engine::audio().stopAllEffects();
        engine::audio().releaseUnused();
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks are mapped separately by the allocator and are missing from the first
        // figure, so both are added.
        return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    }
};

using Visits = Memory;

TEST_P(Visits, LeaveNothingBehind) {
    Player player;
    const auto visit = [&](int times) {
        while (times-- > 0) {
            player.forget();
            player.openLevel(GetParam());
            Walkthrough::of(GetParam()).finish(player);
            // Draws on every tenth visit, the last included, because `times` has already been
            // lowered: 30, 20, 10 and 0 out of forty.
            if (times % 10 == 0) player.screenshot();
            player.leaveLevel();
        }
        return kilobytesInUse(player);
    };
    const long early = visit(10);
    const long late = visit(40);
    RecordProperty("kilobytes", std::to_string(late - early));
    // Spread over forty visits, this allows less than 10 kilobytes for each.
    EXPECT_LT(late - early, 400);
}

// The end of the range is exclusive, hence the 1 added.
INSTANTIATE_TEST_SUITE_P(, Visits, testing::Range(1, game::kLevelCount + 1));

// The curing belt and the pellet press go on making things for as long as the game is left on.
using IdleHour = Memory;

TEST_P(IdleHour, PilesNothingUp) {
    Player player;
    player.openLevel(GetParam());
    const std::string scene = GetParam() == 6 ? "Organic_Compost2" : "PelletsMaking3";
    Walkthrough::of(GetParam()).playUntil(player, [&] { return player.scene() == scene && player.sees("Next.png"); });
    const auto idle = [&](int minutes) {
        for (; minutes > 0; --minutes) {
            player.wait(60);
            // The player's record of sounds and events would otherwise grow for an hour and be
            // taken for a leak.
            player.forget();
        }
        return kilobytesInUse(player);
    };
    // Six minutes to settle and 54 more make up the hour.
    const long early = idle(6);
    const long late = idle(54);
    RecordProperty("kilobytes", std::to_string(late - early));
    EXPECT_LT(late - early, 100);
}

INSTANTIATE_TEST_SUITE_P(, IdleHour, testing::Values(6, 7));

}  // namespace
}  // namespace play
