/*
 * Plays level 5, where thirty pieces ride past on a belt and are dragged to three bins, and checks
 * the hint hand, the belt's motion, wrong and right drops, and the ending. The fixture skips the
 * intro and empties the event log, so sound counts start at zero. The dragging tests build on
 * pick(), which leaves the finger down on a piece for the test to move and lift.
 */
#include "Matchers.h"
#include "Waste.h"

namespace play::sorting {
namespace {

constexpr const char* kSegment = "sorting_Roller_part5.png";
constexpr double kSlowRound = 27.04;

class Sorting : public testing::Test {
protected:
    Sorting() {
        player.openLevel(5);
        player.skipIntro();
        player.forget();
    }

    /// Waits until the piece comes by, and puts the finger on its middle.
    Seen pick(int piece) {
        // The piece may have just gone by, so the wait allows a full round of the belt before it
        // throws.
        player.waitUntil([&] { return onBelt(player, piece).has_value(); }, kSlowRound);
        // Taken before the touch, so the caller gets the piece as it rode on the belt.
        Seen riding = player.see(pictureOf(piece));
        player.down(player.look(pictureOf(piece)).front().at);
        return riding;
    }

    Player player;
};

TEST_F(Sorting, HandShowsEachBinOnceUnlessAPieceIsPicked) {
    player.waitUntil([&] { return player.sees("hand.png"); });
    EXPECT_EQ(player.heard("Step_5_1.mp3"), 1);
    // The waits add up: the hand is over the organic bin at 0.9 s, the plastic one at 1.7 s and
    // the green one at 2.7 s after it appears.
    for (const auto& [bin, seconds] : {std::pair{kOrganicBin, 0.9}, {kPlasticBin, 0.8}, {kGreenBin, 1.0}}) {
        player.wait(seconds);
        EXPECT_TRUE(player.see(bin).box.contains(player.see("hand.png").at)) << bin;
    }
    player.wait(0.2);
    EXPECT_FALSE(player.sees("hand.png"));

    player.back();
    player.openLevel(5);
    player.skipIntro();
    player.waitUntil([&] { return player.sees("hand.png"); });
    pick(1);
    // Longer than the 0.9 s after which an undisturbed hand points at the first bin.
    player.wait(1.1);
    EXPECT_FALSE(player.sees("hand.png"));
}

TEST_F(Sorting, BeltShowsNoGapAndNoJumpBetweenItsHoods) {
    constexpr double kFastStep = 1300 / 3.5 * engine::kFrameSeconds;
    for (const double end = player.time() + 7 + 2 * kSlowRound; player.time() < end;) {
        const std::vector<Seen> before = player.look(kSegment);
        player.wait(engine::kFrameSeconds);
        const std::vector<Seen> now = player.look(kSegment);
        SCOPED_TRACE(player.time());
        const Rect belt = now[0].box.joined(now[1].box);
        ASSERT_TRUE(now[0].box.meets(now[1].box));
        ASSERT_TRUE(belt.left < kOpenBelt.left && belt.right > kOpenBelt.right);
        for (const int i : {0, 1}) {
            // A segment outside the open stretch both before and after the frame may jump, which
            // lets it go back to the start unseen.
            if (!now[i].box.meets(kOpenBelt) && !before[i].box.meets(kOpenBelt)) continue;
            ASSERT_THAT(now[i].at.x - before[i].at.x, testing::AllOf(testing::Gt(0), testing::Lt(kFastStep + 0.01)));
        }
    }
}

TEST_F(Sorting, EveryPieceIsPickedByItsMiddleAndKeepsItsShape) {
    player.wait(4);
    for (int piece = 1; piece <= kPieceCount; ++piece) {
        SCOPED_TRACE(piece);
        const Seen riding = pick(piece);
        player.move({600, 600});
        const Seen held = player.see(pictureOf(piece));
        EXPECT_THAT(held.at, IsAt(600, 600));
        EXPECT_NEAR(held.box.width(), riding.box.width(), 0.01);
        EXPECT_NEAR(held.box.height(), riding.box.height(), 0.01);
        player.up();
    }
}

TEST_F(Sorting, WrongBinsTakeNothingAndThePieceReturnsToItsMovingSlot) {
    player.wait(8);
    // Measured against the segment, not the screen: the belt moves on while the piece is held, so
    // its x changes but this offset must not.
    const auto offsetOnSegment = [&] {
        return player.look(pictureOf(16)).front().at.x - player.look(kSegment).front().at.x;
    };
    pick(16);
    const double slot = offsetOnSegment();
    player.move(player.see(kGreenBin).centre());
    player.slide(player.see(kPlasticBin).centre());
    EXPECT_FALSE(onBelt(player, 16));
    player.up();
    EXPECT_EQ(player.heard("tap.mp3"), 0);
    EXPECT_EQ(player.see(pictureOf(16)).at, player.look(pictureOf(16)).front().at);
    EXPECT_NEAR(offsetOnSegment(), slot, 0.01);

    pick(16);
    player.move(player.see(kOrganicBin).centre());
    // The right bin takes the piece as soon as the finger is over it, before the lift.
    EXPECT_EQ(player.heard("tap.mp3"), 1);
    player.wait(0.4);
    player.up();
    EXPECT_FALSE(player.sees(pictureOf(16)));
}

TEST_F(Sorting, EachBinSparklesWithItsLastPieceAndThenTheConveyorStops) {
    player.wait(4);
    int fullBins = 0;
    for (const std::string bin : {kPlasticBin, kGreenBin, kOrganicBin}) {
        for (int piece = 1; piece <= kPieceCount; ++piece) {
            if (binOf(piece) != bin) continue;
            // The count may rise only with a bin's last piece: it stays 0 through the first bin, 1
            // through the second and 2 through the third.
            EXPECT_EQ(player.heard("object_tap_sparkle.mp3"), fullBins);
            pick(piece);
            player.move(player.see(bin).centre());
            player.up();
        }
        EXPECT_EQ(player.heard("object_tap_sparkle.mp3"), ++fullBins);
    }
    player.waitFor(Walkthrough::kFanfare);
    EXPECT_NEAR(player.time() - player.timeOf(Event::Kind::Sound, "object_tap_sparkle.mp3"), 0.8, kTwoFrames);

    const Seen segment = player.look(kSegment).front();
    const Seen wheel = player.see("sorting_Roller_part6.png");
    // Emptied after the fanfare, so that the machine_4.mp3 count covers just the 11 s in which the
    // belt must stand still.
    player.forget();
    player.wait(11);
    EXPECT_EQ(player.look(kSegment).front().at, segment.at);
    EXPECT_EQ(player.see("sorting_Roller_part6.png").rotation, wheel.rotation);
    EXPECT_EQ(player.heard("machine_4.mp3"), 0);
}

}  // namespace
}  // namespace play::sorting
