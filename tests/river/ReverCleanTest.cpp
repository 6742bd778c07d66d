/*
 * Tests the river scene of level 3: the locked intro, the piece on the bank, netting the floating
 * pieces, the valves, the tap on the water that opens the filter, and the return to a clean river.
 * The River fixture brings play to a stage, and the walkthrough covers the stretches a test does
 * not care about. Most checks count sounds, so forget is called where earlier ones would blur the
 * count. The closing test uses a Player of its own and compares the river's pixels with the
 * heights of the fish.
 */
#include "InLevel.h"

namespace play {
namespace {

constexpr Point kBankSpot{88.92, 128.32};
constexpr Point kBinMouth{-92.83, 310.07};
constexpr Point kNetAtBin{57, 400};
// From the net's front to the point where the finger holds it. Adding this to a target brings the
// front there: for the tyre, 927.31 + 183 + 70 puts the finger at x 1180.31, just inside the
// screen's right edge at 1194.
constexpr Point kNetHandle{183, 53};
constexpr Point kTyreSpot{927.31, 324.5};
/// With the net's mouth on the tyre's far edge, clear of the other pieces.
constexpr Point kNetAtTyre = kTyreSpot + kNetHandle + Point{70, 0};
constexpr Point kLeftValve{98, 520};
constexpr Point kRightValve{287, 520};
constexpr Point kMidRiver{512, 300};
constexpr const char* kNet = "rever_nateback.png";
constexpr Rect kOnScreen{-171, 1, 1194, 768};  // Where a screenshot has pixels.

class River : public InLevel<3> {
protected:
    void waitForBankPiece() {
        player.skipIntro();
        player.waitUntil([&] { return player.sees("hand.png"); });
    }

    // Leaves the finger down, so the caller moves the net and lifts. The second's wait lets the
    // net finish sliding in.
    void grabNet() {
        playUntilLit(kNet);
        player.wait(1);
        player.down(player.see(kNet).centre());
    }
};

TEST_F(River, BankPieceWaitsForTheTruckAndGoesBackIfDropped) {
    const double opened = player.time();
    // The taps go on until just before the hand is due at 31 s, so a lock that opened early would
    // be heard.
    player.forget();
    while (player.time() - opened < 30.9) player.tap(kBankSpot);
    EXPECT_FALSE(player.heard("tap.mp3"));
    player.waitUntil([&] { return player.sees("hand.png"); });
    EXPECT_NEAR(player.time() - opened, 25 + 3 + 3, kTwoFrames);

    // Holding the piece opens the bin and hides the hand; letting go must undo both within a
    // quarter of a second.
    player.down(kBankSpot);
    player.slide({400, 400});
    EXPECT_TRUE(player.sees("rever_dusbinOpen.png"));
    EXPECT_FALSE(player.sees("hand.png"));
    player.up();
    player.wait(0.25);
    EXPECT_THAT(player.see("rever_waste1.png").at, IsAt(kBankSpot.x, kBankSpot.y));
    EXPECT_TRUE(player.sees("rever_dustbinclose.png"));
    EXPECT_TRUE(player.sees("hand.png"));
}

TEST_F(River, IntroTellsChildrenToStopPolluting) {
    player.wait(11);
    EXPECT_TRUE(player.sees(
        "Industry is a huge source of water pollution you have to stop dumping chemicals into water sources."));
}

TEST_F(River, FlickedBankPieceIsBinnedOnceAndStaysInTheBin) {
    waitForBankPiece();
    player.forget();
    // The second pass presses where the piece has just landed. A binned piece that could be picked
    // up again would sound putdust.mp3 twice.
    for (const Point from : {kBankSpot, kBinMouth}) {
        player.down(from);
        player.move(kBinMouth + Point{1, 0});
        player.up();
    }
    player.wait(2);
    EXPECT_EQ(player.heard("putdust.mp3"), 1);
    EXPECT_FALSE(player.sees("rever_waste1.png"));
    Walkthrough::of(3).finish(player);
    // The bank piece never goes through the net, so the rest of the level gives 19 catches.
    EXPECT_EQ(player.heard("effect_slurp.mp3"), 19);
}

TEST_F(River, NetHoldsOnePieceAndPutsItBackWhenLetGo) {
    grabNet();
    player.move(kNetAtTyre);
    // Drags the full net on through the river; the count must stay at one whatever it passes.
    player.slide({600, 350}, 30);
    EXPECT_EQ(player.heard("effect_slurp.mp3"), 1);
    // A caught piece shrinks to 0.4 of its width, here 56 instead of 140.
    EXPECT_NEAR(player.see("rever_waste9.png").box.width(), 0.4 * 140, 0.1);
    player.up();
    // Once released, the piece shows its river picture again, at its old spot and full width.
    EXPECT_THAT(player.see("rever_waste9_9.png").at, IsAt(kTyreSpot.x, kTyreSpot.y));
    EXPECT_NEAR(player.see("rever_waste9_9.png").box.width(), 140, 0.1);
    EXPECT_THAT(player.see(kNet).at, IsAt(942.77, 586.58));
}

TEST_F(River, BinTakesACatchOnlyAfterItsHopAndOnlyOnce) {
    grabNet();
    player.forget();
    player.move(kNetAtTyre);
    const double caught = player.time();
    // The condition never asks rub to stop, so the net stays about the bin well beyond the 0.4 s
    // the catch needs before it can be binned. That gives a second binning the chance to show
    // itself.
    player.rub(
        kNetAtBin, [] { return false; }, 2);
    EXPECT_EQ(player.heard("putdust.mp3"), 1);
    EXPECT_NEAR(player.timeOf(Event::Kind::Sound, "putdust.mp3") - caught, 0.4, kTwoFrames);
    EXPECT_EQ(player.heard("effect_slurp.mp3"), 1);
}

TEST_F(River, NetStaysWholeAndLevelHoweverHastilyItIsGrabbed) {
    playUntilLit(kNet);
    player.down(player.see(kNet).box.centre());
    // The front must keep the handle's distance from the back even while the net is moving; the
    // check on x makes sure that it still is.
    const Point front = player.see(kNet).at - kNetHandle;
    ASSERT_GT(front.x, 800) << "The net should still be sliding in";
    EXPECT_THAT(player.see("rever_natfront.png").at, IsAt(front.x, front.y));

    player.move(kNetAtTyre);
    // Lets go 0.05 s after reaching the tyre and grabs again at once, so that whatever the first
    // grab set in motion is interrupted. Half a second later the net must be level.
    player.wait(0.05);
    player.up();
    player.down(player.see(kNet).centre());
    player.wait(0.5);
    EXPECT_EQ(player.see(kNet).rotation, 0);
}

TEST_F(River, LeavingNetCannotBeGrabbed) {
    // Twenty binnings are the bank piece and the 19 netted ones, after which the net leaves.
    playUntil([&] { return player.heard("putdust.mp3") == 20; });
    player.forget();
    player.drag(player.see(kNet).centre(), kMidRiver);
    player.wait(1);
    EXPECT_FALSE(player.heard("tap.mp3"));
    EXPECT_FALSE(player.sees(kNet));
}

TEST_F(River, ValvesAndWaterAnswerOnlyInTheirTurn) {
    playUntilLit("rever_pipe_handle.png");
    player.forget();
    // Mixes touches on the river and repeated touches on a valve with those in turn; five touches
    // may give only three sounds.
    for (const Point touch : {kLeftValve, kMidRiver, kRightValve, kRightValve, kLeftValve}) player.tap(touch);
    player.wait(1.6);
    EXPECT_EQ(player.heard("step5_rotate.mp3"), 3);
    EXPECT_THAT(player.see("hand.png").at, IsAt(94.68, 469.77));

    for (const Point touch : {kMidRiver, kLeftValve, kMidRiver}) player.tap(touch);
    player.wait(1.6);
    EXPECT_EQ(player.heard("step5_rotate.mp3"), 6);
    // The river was tapped three times in all, and none of those taps may open the filter yet.
    EXPECT_EQ(player.scene(), "ReverClean");
}

TEST_F(River, AnyOfTheWaterOpensTheFilter) {
    // Points close to the edges of the water, two of them near the sides of the screen. Each pass
    // plays the level again from its start, and the assertion stops the loop if a tap fails, as
    // the next pass needs the filter to have opened.
    for (const Point shore : {Point{-165, 440}, Point{1190, 440}, Point{1190, 160}, Point{400, 90}}) {
        playUntilLit("rever_water1.png");
        player.tap(shore);
        ASSERT_EQ(player.scene(), "ReverClean2") << testing::PrintToString(shore);
        player.wait(1);
        player.back();
        player.openLevel(3);
    }
}

TEST_F(River, LevelEndsJustAfterTheReturnToACleanRiver) {
    playUntilLit("Next.png");
    EXPECT_FALSE(player.heard(Walkthrough::kFanfare));
    player.wait(0.5);
    player.tap("Next.png");
    player.waitUntil([&] { return player.scene() == "ReverClean"; });
    const double returned = player.time();
    EXPECT_FALSE(player.sees("rever_water_Dirt.png"));
    // The fish are already in the scene but fully transparent; look finds them where a check for
    // visible things would not.
    EXPECT_EQ(player.look("rever_Fish_1.png").at(0).opacity, 0);

    player.waitFor(Walkthrough::kFanfare);
    // The fanfare comes 0.2 s after the return, and by then the fish have opacity 150.
    EXPECT_NEAR(player.time() - returned, 0.2, kTwoFrames);
    EXPECT_EQ(player.look("rever_Fish_1.png").at(0).opacity, 150);
}

/// No sand, grass, stone or reed is as blue as it is red; water, and the white of its ripples, is.
bool isWater(engine::Colour colour) {
    return colour.blue >= colour.red;
}

// The fish swim to and fro along lines between heights 250 and 350, from beyond one edge of the screen to the other.
TEST(RiverEnd, FishSwimOverWaterOnlyWhereverTheyAre) {
    Player player;
    player.openLevel(3);
    // Both stops are needed: the level also begins in ReverClean, so waiting for that scene alone
    // would end at the dirty river.
    Walkthrough::of(3).playUntil(player, [&] { return player.scene() == "ReverClean2"; });
    Walkthrough::of(3).playUntil(player, [&] { return player.scene() == "ReverClean"; });
    ASSERT_FALSE(player.heard(Walkthrough::kFanfare)) << "The river should still be seen without its fish";
    const engine::Image river = player.screenshot();
    const Rect dustbin = player.see("rever_dustbinclose.png").box;  // It stands on the bank, in front of the river.

    std::vector<Point> onLand;
    // Checks each whole step of the band, 101 rows of 1365 points, and collects the failures so
    // that the message lists where land was found.
    for (double y = 250; y <= 350; ++y) {
        for (double x = kOnScreen.left; x < kOnScreen.right; ++x) {
            const Point at{x, y};
            if (!dustbin.contains(at) && !isWater(Player::colourAt(river, at))) onLand.push_back(at);
        }
    }
    EXPECT_THAT(onLand, IsEmpty());
    player.waitFor(Walkthrough::kFanfare);
    // Ties the scan to the real fish: each must swim at a height that was scanned.
    for (int number = 1; number <= 5; ++number) {
        const double y = player.look(numbered("rever_Fish_%d.png", number)).at(0).at.y;
        EXPECT_THAT(y, testing::AllOf(testing::Ge(250), testing::Le(350))) << "fish " << number;
    }
}

}  // namespace
}  // namespace play
