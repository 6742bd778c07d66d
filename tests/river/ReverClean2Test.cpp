/*
 * Tests the second scene of level 3, where a bucket is emptied over a barrel and two handles are
 * turned. The fixture lets the walkthrough play up to this scene; each test then plays on to the
 * stage it needs and makes its own touches there. Clearing the recorded events with forget marks
 * the point from which sounds are counted.
 */
#include "InLevel.h"

namespace play {
namespace {

constexpr Point kBucketHome{123.06, 516.22};
constexpr Point kAboveBarrel{586, 579};
constexpr Point kInletHandle{383, 442};
constexpr Point kOutletHandle{606, 369};
constexpr Point kRightEdge{1194, 384};
constexpr const char* kBucket = "rever2_Bucket.png";

class Filter : public InLevel<3> {
protected:
    Filter() { enter(); }

    // Kept apart from the constructor so that a test which leaves the level can come back in the
    // same way.
    void enter() {
        playUntil([&] { return player.scene() == "ReverClean2"; });
        player.wait(0.5);
    }
};

TEST_F(Filter, BucketIsTakenOnlyAtHomeAndGoesBackIfDropped) {
    player.forget();
    player.drag(player.see(kBucket).at, kAboveBarrel);
    EXPECT_FALSE(player.heard("tap.mp3"));

    playUntilLit(kBucket);
    // Dropped far from the barrel, the bucket is home at once, but the hint hand returns only
    // within the next 0.35 s.
    player.drag(kBucketHome, {300, 200});
    EXPECT_THAT(player.see(kBucket).at, IsAt(kBucketHome.x, kBucketHome.y));
    EXPECT_FALSE(player.sees("hand.png"));
    player.wait(0.35);
    EXPECT_TRUE(player.sees("hand.png"));

    player.drag(kBucketHome, kAboveBarrel);
    // The second drag starts wherever the bucket is while it is busy; the count staying at 1 shows
    // that it was not taken again.
    player.drag(player.see(kBucket).at, kAboveBarrel);
    EXPECT_EQ(player.heard("button_pressed.mp3"), 1);
}

TEST_F(Filter, GravelRisesFromTheBottomOfTheBarrel) {
    playUntilLit(kBucket);
    const engine::Image empty = player.screenshot();
    // Compares blue with the picture taken before pouring. Heights grow upwards, so 372 must be
    // covered while 398 is still bare.
    const auto isCovered = [&](double y) {
        const Point point{460, y};
        return Player::colourAt(player.screenshot(), point).blue != Player::colourAt(empty, point).blue;
    };
    player.down(kBucketHome);
    player.move(kAboveBarrel);
    player.wait(1.1);
    EXPECT_TRUE(isCovered(372));
    EXPECT_FALSE(isCovered(398));
    player.wait(1.2);
    EXPECT_TRUE(isCovered(398));
}

TEST_F(Filter, HandlesAnswerOnlyInTheirTurn) {
    player.forget();
    player.tap(kInletHandle);
    playUntilLit("reve2_Handle.png");
    // The outlet is tried too early and the inlet twice, so taps out of turn are mixed with the
    // proper ones.
    for (const Point touch : {kOutletHandle, kInletHandle, kInletHandle, kOutletHandle}) player.tap(touch);
    const double opened = player.time();
    player.waitUntil([&] { return player.sees("hand.png"); });
    EXPECT_NEAR(player.time() - opened, 5.6, 0.1);
    EXPECT_EQ(player.heard("step5_rotate.mp3"), 3);
}

TEST_F(Filter, NextTakesATapOnlyOnceItSlidesIn) {
    // The button must already lie under this point, or the unanswered tap would prove nothing.
    ASSERT_TRUE(player.look("Next.png").at(0).box.contains(kRightEdge));
    player.tap(kRightEdge);
    playUntilHeard("Step_3_9.mp3");
    player.forget();
    player.waitUntil([&] { return player.sees("black_img.png"); });
    player.tap(kRightEdge);
    EXPECT_FALSE(player.heard("tap.mp3"));

    player.wait(0.7);
    player.tap("Next.png");
    EXPECT_EQ(player.count(Event::Kind::StopAll, ""), 1);
    player.wait(0.65);
    EXPECT_EQ(player.scene(), "ReverClean");
}

TEST_F(Filter, LeavingForTheMapReleasesTheRiverAndUnlocksNothing) {
    for (const bool byBackKey : {true, false}) {
        // A weak pointer watches the texture without keeping it alive. The check that it has not
        // expired during play gives the later check its meaning.
        const std::weak_ptr<engine::Texture> riverOnly = player.game().runtime().textures().get("rever_Pipe.png");
        playUntilHeard("water_rever.mp3");
        ASSERT_FALSE(riverOnly.expired());
        if (byBackKey) {
            player.back();
        } else {
            player.tap("Setting.png");
            player.wait(1);
            player.tap("Level.png");
        }
        player.wait(3);
        EXPECT_EQ(player.scene(), "LevelScreen");
        EXPECT_TRUE(riverOnly.expired());
        // Three seconds passed after leaving, so a sound left running would have reached 3.
        EXPECT_LT(playedFor(player, "water_rever.mp3"), 3);
        EXPECT_FALSE(player.stored("Level4"));
        // The second way out needs fresh records, or the water sound of the first visit would
        // count as heard.
        player.forget();
        player.openLevel(3);
        enter();
    }
}

}  // namespace
}  // namespace play
