/*
 * Plays level 7 through a simulated player and checks its scenes by the nodes shown, the sounds
 * heard and the time that passes. Most tests let the walkthrough play up to the step in question,
 * then make their own gestures from there. Sounds are counted since the last forget(), so where
 * that call stands decides what a count means. The helpers of the fixture also read the hint hand,
 * which lets a test play by following what the game shows.
 */
#include "InLevel.h"

namespace play {
namespace {

constexpr const char* kSparkle = "object_tap_sparkle.mp3";
constexpr const char* kHandle = "Comman_Machinehandle.png";
constexpr const char* kPot = "Common_Pot.png";
// The last column of the wide screen: levels have x = 0 at 171 pixels, and 1194 + 171 = 1365.
constexpr Point kRightEdge{1194, 384};

class Pellets : public InLevel<7> {
protected:
    void goTo(const std::string& scene) {
        playUntil([&] { return player.scene() == scene; });
        // Drops what was heard on the way, so that a test counts only sounds from its own scene.
        player.forget();
    }

    /// Taps, and says how long it is until the step is celebrated.
    double secondsToSparkle(Point control) {
        // Without this a sparkle from an earlier step would end the wait at once.
        player.forget();
        player.tap(control);
        // Read after the tap, so the time that the tap itself takes is left out.
        const double tapped = player.time();
        player.waitFor(kSparkle);
        return player.time() - tapped;
    }

    Point fingertip() {
        const Seen hand = player.see("hand.png");
        // The finger's tip is 40 units from the hand's position along the hand's own axis, and so
        // turns with its rotation.
        return engine::Transform::placing({}, hand.at, 1, hand.rotation)({0, 40});
    }

    /// Watches the hint that has just appeared, and copies its fingertip: a tap if it stays, a drag if it travels.
    void followHand() {
        player.waitUntil([&] { return player.sees("hand.png"); });
        const Point start = fingertip();
        Point end = start;
        const double began = player.time();
        player.waitUntil([&] {
            // The hand has gone, or has jumped more than 50 units because the hint starts over.
            // This comes before end is updated, so the jump does not count as part of the drag.
            // The order within the line matters too, since fingertip() needs a hand.
            if (!player.sees("hand.png") || distance(fingertip(), end) > 50) return true;
            end = fingertip();
            // A hand that neither leaves nor jumps is watched for 2.5 seconds.
            return player.time() > began + 2.5;
        });
        distance(start, end) < 1 ? player.tap(start) : player.drag(start, end);
    }

    std::vector<Seen> visible(const std::string& prefix) {
        std::vector<Seen> seen = player.look();
        // The name is matched by its beginning, so one prefix takes in a whole numbered series of
        // pictures.
        std::erase_if(seen, [&](const Seen& one) { return !one.visible || !one.name.starts_with(prefix); });
        return seen;
    }
};

TEST_F(Pellets, WasteWaitsForTheIntroAndEndsUpAsChipsInThePot) {
    constexpr Point kTopOfHeap{677.21, 365};
    // The same drag is made before and after the intro, so the intro alone accounts for the
    // difference.
    player.drag(kTopOfHeap, {257, 600});
    EXPECT_FALSE(player.heard("putdust.mp3"));

    player.skipIntro();
    player.drag(kTopOfHeap, {257, 600});
    player.wait(0.5);
    EXPECT_THAT(player.see("pellets_wood_waste15.png").at, IsAt(239.46, 559.1));

    playUntilLit("Next.png");
    EXPECT_THAT(visible("pellets_wood_waste"), IsEmpty());
    const std::vector<Seen> chips = visible("pellets_wood_cut");
    EXPECT_EQ(chips.size(), 50);
    for (const Seen& chip : chips) EXPECT_TRUE(player.see(kPot).box.contains(chip.at));
}

TEST_F(Pellets, CopyingTheHandFinishesTheLevelWithoutAWastedMove) {
    // 16 + 5 + 5 + 3 + 1 + 15 = 45 moves. Taps on Next are not among them.
    constexpr int kMoves = /*shredder*/ 16 + /*dryer*/ 5 + /*cyclone*/ 5 + /*press*/ 3 + /*outlet*/ 1 + /*bags*/ 3 * 5;
    player.skipIntro();
    for (int move = 0; move < kMoves; ++move) {
        player.waitUntil([&] { return player.sees("hand.png") || player.seesLit("Next.png"); });
        // Next is lit and no hand is showing, so the stage is over. The tap leads on, and
        // followHand() then waits for the first hint of the next stage.
        if (!player.sees("hand.png")) {
            player.wait(0.6);
            player.tap("Next.png");
        }
        followHand();
    }
    // The fanfare is due after exactly these moves. One that had no effect would leave the level a
    // move short.
    player.waitFor(Walkthrough::kFanfare);
    EXPECT_FALSE(player.sees("hand.png"));
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
}

TEST_F(Pellets, WaitingNextButtonTakesNoTapInAnyScene) {
    for (const char* scene : {"PelletsMaking", "PelletsMaking2", "PelletsMaking3"}) {
        goTo(scene);
        // Makes sure that the tap really lands on the waiting button, or the silence below would
        // prove nothing.
        ASSERT_TRUE(player.look("Next.png").at(0).box.contains(kRightEdge));
        player.tap(kRightEdge);
        player.wait(2);
        EXPECT_FALSE(player.heard("tap.mp3")) << scene;
    }
}

// The press stage's Next starts the bagging voice by a timer. Whenever the back key comes, nothing of the level is
// heard after it has stopped all sound, not even that voice falling due in the last frame.
TEST_F(Pellets, BackKeyAtAnyFrameAroundTheBaggingVoiceLeavesTheMapSilent) {
    const auto tapPressNext = [&] {
        playUntil([&] { return player.scene() == "PelletsMaking3" && player.seesLit("Next.png"); });
        player.tap("Next.png");
    };
    tapPressNext();
    const double tapped = player.time();
    player.waitFor("Step_8_6.mp3");
    // Measures the delay of the voice in whole frames, so the loop can aim around it without a
    // fixed number.
    const auto due = std::lround((player.time() - tapped) / engine::kFrameSeconds);
    player.back();

    // Nine runs, from six frames before the voice is due to two frames after it.
    for (auto frames = due - 6; frames <= due + 2; ++frames) {
        SCOPED_TRACE("back key " + std::to_string(frames) + " frames after Next, the voice due at " +
                     std::to_string(due));
        // Gives the map time to appear after the last back key, before the level is entered again.
        player.wait(1.1);
        ASSERT_EQ(player.scene(), "LevelScreen");
        player.enterLevel(7);
        tapPressNext();
        player.wait(frames * engine::kFrameSeconds);
        // Must come after the wait: in the late runs the voice has already begun, and just what
        // follows the back key is judged.
        player.forget();
        player.back();
        player.wait(2);
        std::vector<std::string> heard;
        for (const auto& event : player.events()) {
            if (event.kind == Event::Kind::Sound) heard.push_back(event.name);
        }
        // The one sound left is the tap of the back key itself.
        EXPECT_THAT(heard, ElementsAre("tap.mp3"));
        EXPECT_EQ(player.count(Event::Kind::StopAll, ""), 1);
    }
}

TEST_F(Pellets, PotLetGoShortGoesHomeButFollowingTheHandPoursIt) {
    for (const char* scene : {"PelletsMaking2", "PelletsMaking3"}) {
        SCOPED_TRACE(scene);
        goTo(scene);
        const Point home = player.see(kPot).at;
        player.drag(home, {400, 400});
        // Checked without a wait, so the pot must be home again as soon as it is let go.
        EXPECT_THAT(player.see(kPot).at, IsAt(home.x, home.y));
        EXPECT_TRUE(player.sees("Pot_Shadow.png"));
        EXPECT_FALSE(player.sees("putHint.png"));
        player.wait(1.4);
        // The hint is not back 1.4 seconds after the failed try, so followHand() will watch it
        // from its start.
        EXPECT_FALSE(player.sees("hand.png"));

        followHand();
        player.wait(1);
        EXPECT_EQ(player.see(kPot).rotation, 80);
        // The pot is still tilted at the place of pouring, so it is picked up where it is now and
        // not at its home.
        player.drag(player.see(kPot).at, home);
        player.waitFor(kSparkle);
        player.wait(1);
        EXPECT_THAT(player.see(kPot).at, IsAt(home.x, home.y));
        EXPECT_TRUE(player.sees("Pot_Shadow.png"));
        EXPECT_FALSE(player.seesLit(kPot));
    }
}

TEST_F(Pellets, MatchThatMissesFallsAwayAndAnotherLightsTheFire) {
    playUntilLit("pellets_matchesBox.png");
    const Point box = player.see("pellets_matchesBox.png").at;
    player.drag(box, {700, 300});
    EXPECT_TRUE(player.sees("pellets_matches3.png"));
    player.wait(1.6);
    // Looks for the node itself, hidden or not: the fallen match must be removed and not merely
    // made invisible.
    EXPECT_THAT(player.look("pellets_matches3.png"), IsEmpty());
    EXPECT_THAT(visible("pellets_fire_anim"), IsEmpty());
    EXPECT_TRUE(player.sees("hand.png"));

    player.down(box);
    player.slide({256, 203});
    // The finger is still down, so the fire catches when the match touches it and not when it is
    // let go.
    EXPECT_THAT(player.loopsPlaying(), ElementsAre("sc6_fire_amb1.mp3"));
    player.up();
    player.tap(box);
    // One sound for the match that missed and one for the match that lit the fire. The tap on the
    // box afterwards gives out no third.
    EXPECT_EQ(player.heard("machis.mp3"), 2);
}

TEST_F(Pellets, DryerSwallowsEveryChipAndItsHandlesWaitTheirTurn) {
    playUntilLit("pellets_Sawdust_DryerHandle_off.png");
    player.forget();
    // None of the handles may work before the switch has been used, so the sound stays away and
    // all 74 chips remain.
    for (const Seen& handle : visible(kHandle)) player.tap(handle.at);
    EXPECT_FALSE(player.heard("step5_rotate.mp3"));
    EXPECT_EQ(visible("pellets_wood_cut").size(), 74);

    constexpr Point kSwitch{174.61, 370.95};
    EXPECT_NEAR(secondsToSparkle(kSwitch), 11.85, kTwoFrames);
    EXPECT_THAT(visible("pellets_wood_cut"), IsEmpty());
    EXPECT_THAT(player.loopsPlaying(), ElementsAre("sc6_fire_amb1.mp3"));

    player.wait(1.1);
    player.tap(kSwitch);
    // Counted since secondsToSparkle() last forgot, so this one is from the first use of the
    // switch. The second tap adds none.
    EXPECT_EQ(player.heard("dustremove.mp3"), 1);
    EXPECT_NEAR(secondsToSparkle({658.24, 436.85}), 1.5, kTwoFrames);
}

TEST_F(Pellets, CycloneSlidesInSilentAndFillsPaneByPane) {
    goTo("PelletsMaking2");
    playUntilLit("Next.png");
    player.tap("Next.png");
    const double tapped = player.time();
    // Checked straight after the tap, so no machine may be heard even while the new scene slides
    // in.
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
    player.waitUntil([&] { return player.sees("hand.png"); });
    EXPECT_NEAR(player.time() - tapped, 1.4, kTwoFrames);
    EXPECT_THAT(player.see("hand.png").at, IsAt(46.21, 356.4));
    player.wait(0.5);
    // After the slide the pipes of the old and the new part must meet, with no gap between them.
    EXPECT_TRUE(player.see("org_pipe.png").box.meets(player.see("pellet_3pipe_1.png").box));
    EXPECT_THAT(visible("cyclone_pane"), IsEmpty());

    playUntilLit("Motter_Off.png");
    // The panes fill as the work goes on: none at the start, two by the time the motor can be
    // used.
    EXPECT_EQ(visible("cyclone_pane").size(), 2);
    playUntilLit("cyclone_sepat_handle.png");
    EXPECT_THAT(player.loopsPlaying(), ElementsAre("machine_2.mp3"));
    EXPECT_NEAR(secondsToSparkle({833.5, 324.5}), 6.9, kTwoFrames);
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
    EXPECT_TRUE(player.sees("Motter_Off.png"));
    EXPECT_TRUE(player.seesLit("pellets_wood_Powder.png"));
}

TEST_F(Pellets, PressLeftOnKeepsOnlyItsNewestPelletsAndFallsSilentBehindTheBags) {
    goTo("PelletsMaking3");
    playUntilLit(kHandle);
    player.tap(Point{478.12, 473.74});
    // The hint for the next step is still away after 5.5 seconds and there at 5.7, which pins its
    // delay to a fifth of a second.
    player.wait(1.6 + 3.9);
    EXPECT_FALSE(player.sees("hand.png"));
    player.wait(0.2);
    EXPECT_TRUE(player.sees("hand.png"));

    player.wait(320);
    EXPECT_EQ(player.heard("effect_piece_flip.mp3"), 101);
    // The press has run for more than five minutes, yet the number of pellets stops at 300, so a
    // press left on cannot fill the scene without end.
    EXPECT_EQ(visible("Pellets_use").size(), 300);
    EXPECT_EQ(player.see("pellet_top_pot_fill.png").opacity, 30);

    playUntil([&] { return player.sees("organic_weight_Counter.png"); });
    // From here on no piece may be heard, although nobody has switched the press off.
    player.forget();
    Walkthrough::of(7).finish(player);
    EXPECT_FALSE(player.heard("effect_piece_flip.mp3"));
    EXPECT_EQ(player.heard("Step_8_5.mp3"), 1);
}

TEST_F(Pellets, PelletsFallIntoTheBagUntilTheScaleReadsTwenty) {
    playUntilLit("pallets_Front.png");
    EXPECT_EQ(player.heard("Step_8_6.mp3"), 1);
    player.drag(player.see("pallets_Front.png").at, {54.55, 290});
    player.tap(Point{55.52, 414.4});
    player.wait(3);
    // Read after the drag, so that the box is where the bag now hangs.
    const Rect bag = player.see("pallets_Front.png").box;
    const auto isInBag = [&](const Seen& pellet) { return bag.contains(pellet.at); };
    EXPECT_TRUE(std::ranges::any_of(visible("Pellets_use"), isInBag));

    player.waitUntil([&] { return player.sees("20"); });
    // Forgets the filling, so that the six seconds below show whether anything still runs once the
    // scale is full.
    player.forget();
    player.wait(6);
    EXPECT_THAT(visible("Pellets_use"), IsEmpty());
    EXPECT_FALSE(player.heard("step5_rotate.mp3"));
}

}  // namespace
}  // namespace play
