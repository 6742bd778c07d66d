// The shredder, as the fuel plant has it.

#include "Shredder.h"

#include "InLevel.h"

namespace play {
namespace {

constexpr Point kHopperMouth{256.81, 599.55};
constexpr Point kHandle{253.89, 300.1};
constexpr Point kOnDuckAlone{960, 230};
constexpr const char* kDuck = "Plastic_Waste_Plastic10.png";

class Shredding : public InLevel<8> {
protected:
    // Stops when the number of drop sounds equals count, so count must not have been passed
    // already.
    void dropPieces(int count) {
        playUntil([&] { return player.heard("putdust.mp3") == count; });
    }
};

TEST_F(Shredding, NothingWorksUnderTheIntro) {
    player.drag(kOnDuckAlone, kHopperMouth);
    player.tap(kHandle);
    player.wait(0.1);
    EXPECT_THAT(player.see(kDuck).at, IsAt(925.43, 223.74));
    EXPECT_EQ(player.heard("step5_rotate.mp3"), 0);
}

TEST_F(Shredding, TheLowestNumberIsPickedAndGoesHomeIfLetGo) {
    player.skipIntro();
    player.wait(0.5);
    ASSERT_TRUE(player.sees("hand.png"));
    player.down({850, 250});
    player.slide({600, 400});
    // The piece goes right to the finger: it was gripped at 850, 250, a little off its own 851.5,
    // 238.65, and that offset is not kept.
    EXPECT_THAT(player.see("Plastic_Waste_Plastic1.png").at, IsAt(600, 400));
    EXPECT_FALSE(player.sees("hand.png"));

    player.up();
    const double released = player.time();
    EXPECT_THAT(player.see("Plastic_Waste_Plastic1.png").at, IsAt(851.5, 238.65));
    player.waitUntil([&] { return player.sees("hand.png"); });
    EXPECT_NEAR(player.time() - released, 1, kTwoFrames);
}

TEST_F(Shredding, APieceDropsOnContactIntoItsOwnSlotForGood) {
    player.skipIntro();
    player.down(kOnDuckAlone);
    player.slide(kHopperMouth);
    // The finger is still down, but the piece has already dropped at the mouth and must follow
    // neither this slide nor the second drag below.
    player.slide({700, 600});
    player.up();
    player.wait(0.3);
    player.drag(player.see(kDuck).centre(), {700, 600});
    EXPECT_THAT(player.see(kDuck).at, IsAt(345.17, 566.07));
    EXPECT_EQ(player.heard("putdust.mp3"), 1);
}

TEST_F(Shredding, TheHandStartsFromThePieceThatIsLeft) {
    dropPieces(11);
    player.waitUntil([&] { return player.sees("hand.png"); });
    int left = 0;
    for (const Seen& seen : player.look()) {
        // Skips pieces already in the hopper by their height: the duck, for one, waits at 223.74
        // and has its slot at 566.07.
        if (!seen.name.starts_with("Plastic_Waste_Plastic") || seen.at.y > 400) continue;
        ++left;
        EXPECT_LT(distance(player.see("hand.png").at, seen.at), 12);
    }
    EXPECT_EQ(left, 1);
}

TEST_F(Shredding, TheHandleWaitsForItsHintAndCutsOnce) {
    dropPieces(12);
    // All pieces are in but the hint has not come yet, so this tap must do nothing; after a
    // second's wait the same tap works.
    player.tap(kHandle);
    player.wait(1);
    EXPECT_EQ(player.heard("step5_rotate.mp3"), 0);

    player.forget();
    player.tap(kHandle);
    const double tapped = player.time();
    // Comes at once after the first tap and must not start a second run: the sounds below are
    // counted three times, not six.
    player.tap(kHandle);
    player.waitFor("sc2_obkladek_01.mp3");
    EXPECT_NEAR(player.time() - tapped, 1, kTwoFrames);
    player.waitFor("object_tap_sparkle.mp3");
    EXPECT_NEAR(player.time() - tapped, 6.8, kTwoFrames);

    player.wait(5);
    EXPECT_EQ(player.heard("step5_rotate.mp3"), 3);
    EXPECT_EQ(player.heard("sc2_obkladek_01.mp3"), 3);
    const Rect pot = player.see("Common_Pot.png").box;
    int inPot = 0;
    for (const Seen& seen : player.look()) {
        // Whole pieces may still be in the scene, as long as they are hidden.
        EXPECT_FALSE(seen.visible && seen.name.starts_with("Plastic_Waste_Plastic")) << seen.name;
        if (seen.visible && seen.name.starts_with("Plastic_Waste_Cut") && pot.contains(seen.at)) ++inPot;
    }
    EXPECT_EQ(inPot, game::Shredder::kCutCount);
}

}  // namespace
}  // namespace play
