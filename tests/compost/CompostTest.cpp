/*
 * Plays the compost level up to a chosen moment, then takes over with its own touches and checks
 * what is seen, heard and timed. The tests follow the level's course: the converter, the curing
 * and the bagging line. Most let the walkthrough bring them to a lit control, so a change to its
 * moves also changes where these tests begin. Durations are measured on the player's clock and may
 * be off by two frames, while the pouring test compares pixels of screenshots taken around the
 * bucket's lip.
 */
#include "InLevel.h"

namespace play {
namespace {

constexpr const char* kSparkle = "object_tap_sparkle.mp3";
constexpr const char* kBag = "organic_packetFront.png";
constexpr const char* kValve = "Comman_Machinehandle.png";

constexpr Point kRightEdge{1192, 384};
constexpr Point kBucketLip{245.95, 575.07};
constexpr Point kStoveSwitch{802.53, 129.86};
constexpr Point kLever{797.99, 701};
constexpr Point kHopperValve{55.52, 414.4};
constexpr Point kWaitingPlace{-116.82, 236.71};
constexpr Point kOnScale{54.55, 290};

/// The screen in a square around the bucket's lip, a pixel for each level unit.
using Patch = std::vector<engine::Colour>;

// Reads 121 by 121 colours, from -60 to 60 both ways, row by row. The fixed order lets two patches
// be compared entry by entry.
Patch aroundTheLip(const engine::Image& screenshot) {
    constexpr double kReach = 60;
    Patch patch;
    for (double y = -kReach; y <= kReach; ++y) {
        for (double x = -kReach; x <= kReach; ++x) {
            patch.push_back(Player::colourAt(screenshot, kBucketLip + Point{x, y}));
        }
    }
    return patch;
}

// Marks with true each pixel that changed. Both patches must be of one size, since after is read
// for as many entries as before has.
std::vector<bool> differences(const Patch& before, const Patch& after) {
    std::vector<bool> changed(before.size());
    std::transform(before.begin(), before.end(), after.begin(), changed.begin(), std::not_equal_to());
    return changed;
}

class Compost : public InLevel<6> {
protected:
    /// Seconds from now until it is.
    double timeUntilOffered(const std::string& picture) {
        const double start = player.time();
        player.waitUntil([&] { return player.seesLit(picture); });
        return player.time() - start;
    }

    void playUntilFullBagIsOffered() {
        // The bag alone is not enough, as it is also lit while still empty; the count of 20 tells
        // the full one.
        playUntil([&] { return player.sees("20") && player.seesLit(kBag); });
    }
};

// The converter.

TEST_F(Compost, VoiceOutlastsThePickButNotTheKeysDrop) {
    player.skipIntro();
    timeUntilOffered("organic_Tool_Thumb1.png");
    player.down(player.see("organic_Tool_Thumb1.png").centre());
    player.wait(0.5);
    // Half a second into the hold the voice must still be playing; it is the drop at the lock that
    // stops all sounds.
    EXPECT_EQ(player.count(Event::Kind::Stop, "Step_6_1.mp3"), 0);
    player.move({260, 465});
    player.up();
    EXPECT_NEAR(player.timeOf(Event::Kind::StopAll, ""), player.time(), kTwoFrames);

    timeUntilOffered("organic_Tool_Thumb2.png");
    player.tap("organic_Tool_Thumb2.png");
    player.wait(5);
    // The tap picks the tool up and lets it go at once, which must not cut the voice short.
    EXPECT_GT(playedFor(player, "Step_6_2.mp3"), 4.3);
}

TEST_F(Compost, BucketLetGoEarlyIsOfferedAgainAndOnePouredIsNot) {
    playUntilLit("organic_Tool_Thumb2.png");
    const Point slot = player.see("organic_Tool_Thumb2.png").at;
    // Let go far from the converter, the bucket must vanish together with its ring, and its thumb
    // must work again below.
    player.drag(slot, {600, 600});
    player.wait(0.2);
    EXPECT_FALSE(player.sees("organic_Bucket_Back.png"));
    EXPECT_FALSE(player.sees("putHint.png"));

    player.down(slot);
    player.move({140, 585});
    // Pouring starts on arrival with the finger still down; the next tool lights up 3.6 seconds
    // later without waiting for the release.
    EXPECT_NEAR(timeUntilOffered("organic_Tool_Thumb3.png"), 3.6, kTwoFrames);
    player.up();
    player.wait(0.3);
    EXPECT_EQ(player.see("organic_empty_balti.png").opacity, 150);
    player.down(slot);
    // A spent thumb stays in the tray at opacity 150, but pressing it must not bring the bucket
    // back.
    EXPECT_FALSE(player.sees("organic_Bucket_Back.png"));
}

TEST_F(Compost, PouredPiecesFallBetweenTheConvertersBodies) {
    playUntilLit("organic_Tool_Thumb2.png");
    player.down(player.see("organic_Tool_Thumb2.png").centre());
    player.move({140, 585});
    player.wait(0.65);
    std::vector<std::string> drawn;
    // Relies on look() listing things in the order they are drawn, from the back to the front. One
    // lump has to come between the two bodies, and another one in front of both.
    for (const Seen& seen : player.look()) {
        const bool matters = seen.name == "organic_Mud1.png" || seen.name.starts_with("organic_MachinBack");
        if (seen.visible && matters) drawn.push_back(seen.name);
    }
    EXPECT_THAT(drawn, ElementsAre("organic_MachinBack.png", "organic_Mud1.png", "organic_MachinBackFront.png",
                                   "organic_Mud1.png"));
}

// A piece shows at the lip drawn over the bucket until it drops behind it, so there it must lie beyond the rim.
TEST_F(Compost, PouredWasteShowsBeyondTheRimAndNeverOverTheBucket) {
    playUntilLit("organic_Tool_Thumb4.png");
    player.wait(1);  // for the last sparkle to fade
    player.down(player.see("organic_Tool_Thumb4.png").centre());
    player.move({140, 585});

    const auto isOverTheBucket = [&](const std::string& piece) {
        const std::vector<Seen> seen = player.look();
        // Whatever follows the bucket's front in the list is drawn over it. If the front is not
        // visible, the search gives end() and the answer is false.
        const auto front = std::ranges::find_if(
            seen, [](const Seen& one) { return one.visible && one.name == "organic_Bucket_Front.png"; });
        return std::any_of(front, seen.end(), [&](const Seen& one) {
            return one.visible && one.name == piece && engine::distance(one.at, kBucketLip) < 0.5;
        });
    };
    std::vector<std::vector<bool>> covered;
    for (int k = 1; k <= 10; ++k) {
        const std::string piece = numbered("Organic_Wast%d.png", k);
        player.waitUntil([&] { return isOverTheBucket(piece); });
        const Patch first = aroundTheLip(player.screenshot());
        // Gathers for one piece all pixels that differ from its first screenshot in at least one
        // later frame, for as long as it is at the lip over the bucket.
        std::vector<bool>& changed = covered.emplace_back(first.size());
        for (; isOverTheBucket(piece); player.wait(engine::kFrameSeconds)) {
            const std::vector<bool> now = differences(first, aroundTheLip(player.screenshot()));
            std::transform(changed.begin(), changed.end(), now.begin(), changed.begin(), std::logical_or());
        }
    }

    player.wait(0.15);  // the last piece has fallen clear of the empty bucket, which is still tipped
    // The bucket must still be tipped as it was while pouring, or the mask taken from it would not
    // match the pieces' pixels.
    EXPECT_EQ(player.see("organic_Bucket_Back.png").rotation, 70);
    const Patch tipped = aroundTheLip(player.screenshot());
    player.waitUntil([&] { return !player.sees("organic_Bucket_Back.png"); });
    player.wait(3);
    // Comparing the screen with and without the bucket gives the pixels that it covers.
    const std::vector<bool> bucket = differences(tipped, aroundTheLip(player.screenshot()));
    // Guards against an empty mask, with which the overlap check below would pass without proving
    // anything. The pieces' own masks are guarded in the same way.
    EXPECT_GT(std::ranges::count(bucket, true), 500);
    for (int k = 1; k <= 10; ++k) {
        std::vector<bool> onBucket(bucket.size());
        // Keeps the pixels that belong both to the piece and to the bucket; not even one is
        // allowed.
        std::transform(bucket.begin(), bucket.end(), covered[k - 1].begin(), onBucket.begin(), std::logical_and());
        EXPECT_GT(std::ranges::count(covered[k - 1], true), 500) << "piece " << k;
        EXPECT_EQ(std::ranges::count(onBucket, true), 0) << "piece " << k;
    }
}

TEST_F(Compost, ConvertersControlsWorkOnlyInTurn) {
    const auto tapAll = [&] {
        for (const Point control : {Point{667, 449}, Point{432, 478}, Point{304, 489}, kRightEdge}) player.tap(control);
    };
    playUntilLit("organic_Tool_Thumb4.png");
    player.forget();
    // The waste is not in yet, so none of these places may answer with a sparkle.
    tapAll();
    player.wait(1);
    EXPECT_FALSE(player.heard(kSparkle));

    playUntilLit("organic_MachinButton_off.png");
    tapAll();
    // The second round falls while the machine is running and must not press the button again,
    // hence the single press counted below.
    tapAll();
    player.waitFor("Step_6_4.mp3");
    EXPECT_EQ(player.heard("button_pressed.mp3"), 1);
    EXPECT_NEAR(player.time() - player.timeOf(Event::Kind::Sound, "button_pressed.mp3"), 3.7 + 0.5, kTwoFrames);
    EXPECT_TRUE(player.sees("organic_Machine_Door_side1.png"));
}

// Curing.

TEST_F(Compost, CuringCannotBeSkippedOrHurried) {
    playUntil([&] { return player.scene() == "Organic_Compost2" && player.seesLit("Motter_Off.png"); });
    player.forget();
    player.tap("Motter_Off.png");
    const double started = player.time();
    // Touches the controls that come later, and the motor again, while the motor stage runs. None
    // may make a sound or shorten the 8.3 seconds.
    for (const Point early : {player.see("Motter_on.png").at, kStoveSwitch, kLever, kRightEdge}) player.tap(early);
    timeUntilOffered("organic_Stove_Off.png");
    EXPECT_NEAR(player.time() - started, 8.3, kTwoFrames);
    EXPECT_EQ(player.heard("button_pressed.mp3"), 1);
    EXPECT_FALSE(player.heard("tap.mp3"));

    playUntilLit("Next.png");
    // The machine's loop goes on while Next.png waits, and must end with the tap itself and not
    // some time afterwards.
    EXPECT_THAT(player.loopsPlaying(), ElementsAre("machine_4.mp3"));
    player.wait(0.5);
    player.tap("Next.png");
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
}

TEST_F(Compost, ConveyorLeftRunningKeepsThePotFullWithoutPilingUpSprites) {
    playUntilLit("organic_Stove_Off.png");
    // Long enough for the pot to fill up. From then on the number of sprites must be the same a
    // minute later, so lumps that arrive have to be balanced by lumps that go.
    player.wait(310);
    const std::size_t sprites = player.look().size();
    player.wait(60);
    EXPECT_EQ(player.look().size(), sprites);

    const Rect pot = player.see("organic_Pot_Front.png").box;
    const auto isLumpInPot = [&](const Seen& seen) {
        return seen.name.starts_with("organic_Compost") && pot.contains(seen.at);
    };
    EXPECT_GT(std::ranges::count_if(player.look(), isLumpInPot), 90);
}

// Bagging.

TEST_F(Compost, EmptyBagDropsOnlyAtItsRing) {
    playUntilLit(kBag);
    player.forget();
    player.down(kWaitingPlace);
    player.move(kWaitingPlace + Point{5, 0});
    // Leads the bag away from its ring, so letting go must send it back to its waiting place
    // without the drop sound.
    player.move({-116, 500});
    EXPECT_FALSE(player.sees("hand.png"));
    player.up();
    EXPECT_THAT(player.see(kBag).at, IsAt(kWaitingPlace.x, kWaitingPlace.y));
    EXPECT_FALSE(player.heard("effect_slurp.mp3"));

    // The hint that was due must not come while the bag is held again.
    player.down(kWaitingPlace);
    player.wait(1);
    EXPECT_FALSE(player.sees("hand.png"));
    // The bag drops as soon as it reaches the ring; no release is needed.
    player.move(player.see("putHint.png").at);
    EXPECT_THAT(player.see(kBag).at, IsAt(kOnScale.x, kOnScale.y));
    EXPECT_EQ(player.heard("effect_slurp.mp3"), 1);
}

TEST_F(Compost, ScaleCountsToTwentyWhateverIsTouchedMeanwhile) {
    playUntilLit(kBag);
    player.drag(kWaitingPlace, kOnScale);
    player.tap(kHopperValve);
    const double opened = player.time();
    player.wait(1.1);
    EXPECT_TRUE(player.sees("01"));
    // While the scale counts, neither a second tap on the valve nor a pull at the bag may have an
    // effect: 20 is still reached 6.7 seconds after opening.
    player.tap(kHopperValve);
    player.drag(kOnScale, {503, 186});
    timeUntilOffered(kValve);
    EXPECT_NEAR(player.time() - opened, 6.7, kTwoFrames);
    EXPECT_TRUE(player.sees("20"));
    EXPECT_THAT(player.see(kBag).at, IsAt(kOnScale.x, kOnScale.y));

    // Closes the valve. The full bag is offered one second later, with no dust left in the air.
    player.tap(kHopperValve);
    EXPECT_NEAR(timeUntilOffered(kBag), 1, kTwoFrames);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(player.sees(numbered("organic_hopp_dust%d.png", n)));
}

TEST_F(Compost, FullBagDropsOnlyAtItsRingAndIsWeighedAgainIfLetGo) {
    playUntilFullBagIsOffered();
    player.down(kOnScale);
    const Point ring = player.see("putHint.png").at;
    EXPECT_THAT(ring, IsAt(503.57, 186.28));
    // Stops 170 short of the ring, which is enough to take the bag off the scale: the counter
    // falls to 00, and shows 20 again once the bag is back.
    player.move(ring - Point{170, 0});
    EXPECT_TRUE(player.sees("00"));
    player.up();
    EXPECT_THAT(player.see(kBag).at, IsAt(kOnScale.x, kOnScale.y));
    EXPECT_TRUE(player.sees("20"));
    player.wait(0.35);
    EXPECT_TRUE(player.sees("hand.png"));

    player.down(kOnScale);
    player.move(ring);
    EXPECT_NEAR(timeUntilOffered("Pipe_Handle_Off.png"), 2, kTwoFrames);
    EXPECT_THAT(player.see(kBag).at, IsAt(650, 248.14));
}

TEST_F(Compost, ThirdSealEndsTheLevel) {
    playUntilLit(kBag);
    // Forgets what was heard up to the first bag, so the sounds below are counted over the bagging
    // alone.
    player.forget();
    Walkthrough::of(6).finish(player);
    EXPECT_EQ(player.look("organic_packeClose.png").size(), 3);
    EXPECT_EQ(player.heard("Step_6_7.mp3"), 1);
    const double sealed = player.timeOf(Event::Kind::Sound, "button_pressed.mp3");
    // The fanfare must follow the press of the sealing button by 2.5 seconds.
    EXPECT_NEAR(player.timeOf(Event::Kind::Sound, Walkthrough::kFanfare) - sealed, 2.5, kTwoFrames);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(player.sees(numbered("organic_Pot_pipe_dust%d.png", n)));
}

}  // namespace
}  // namespace play
