/*
 * Plays the eighth level up to a chosen moment and then works its controls by hand, checking
 * order, timing, sounds and pictures. The helpers lean on two signals of the game: the pointing
 * hand shows that a control is ready, and the sparkle sound marks the end of a step. Because
 * timeStep() forgets earlier sounds before it taps, counts of sounds after it cover that step and
 * what follows. Durations may be off by kTwoFrames.
 */
#include "InLevel.h"

namespace play {
namespace {

constexpr Point kPotRest{132.62, 157.83};
constexpr Point kRing{197.96, 392.43};
constexpr Point kHandles[] = {{297.83, 296.53}, {508.92, 499.68}, {712.23, 301.56}, {891.38, 272.62}};
constexpr Point kHandleA{126.62, 346.95};
constexpr Point kMotor1{378.24, 244.16};
constexpr Point kMotor2{538.43, 399.89};
constexpr Point kHandleB{764.11, 239.14};
constexpr Point kValve{512.49, 699.34};
// Lies within the waiting button's box, which the test confirms before it taps there.
constexpr Point kRightEdge{1192, 384};
constexpr const char* kSparkle = "object_tap_sparkle.mp3";

class Fuel : public InLevel<8> {
protected:
    void playUntilHandOver(const char* picture) {
        // The picture tells which station is in view, and the hand that it is ready to be worked.
        playUntil([&] { return player.sees(picture) && player.sees("hand.png"); });
    }

    /// Seconds from now until the hand shows.
    double waitForHand() {
        const double start = player.time();
        player.waitUntil([&] { return player.sees("hand.png"); });
        return player.time() - start;
    }

    /// Seconds from a tap until the sparkle that ends its step.
    double timeStep(Point control) {
        // Without this, the sparkle of an earlier step could end the wait at once.
        player.forget();
        player.tap(control);
        const double start = player.time();
        player.tap(control);  // A second tap must change nothing.
        player.waitFor(kSparkle);
        return player.time() - start;
    }

    int countVisible(const std::string& prefix) {
        const auto matches = [&](const Seen& seen) { return seen.visible && seen.name.starts_with(prefix); };
        return static_cast<int>(std::ranges::count_if(player.look(), matches));
    }
};

TEST_F(Fuel, TheWaitingNextButtonTakesNoTap) {
    const auto expectDeaf = [&] {
        // Makes sure that the tap really lands on the button, or silence would prove nothing.
        ASSERT_TRUE(player.look("Next.png").at(0).box.contains(kRightEdge));
        player.forget();
        player.tap(kRightEdge);
        EXPECT_EQ(player.heard("tap.mp3"), 0);
    };
    player.skipIntro();
    expectDeaf();
    playUntilHandOver("Plastic_WasteMachin2.png");
    expectDeaf();
    playUntilHandOver("Plastic_Waste_fillCap.png");
    expectDeaf();
}

TEST_F(Fuel, ThePotCanBeTakenOnlyInTheSecondViewAndUntilItIsPoured) {
    playUntil([&] { return player.seesLit("Next.png"); });
    player.forget();
    // In the first view the drag must not even pick the pot up, which would be heard as a tap.
    player.drag(kPotRest, kRing);
    EXPECT_EQ(player.heard("tap.mp3"), 0);

    playUntil([&] { return player.heard("Step_7_2.mp3") > 0; });
    player.down(kPotRest);
    // Away from the ring: the hint shows only while the pot is held, and letting go sends the pot
    // back to its rest.
    player.slide({700, 200});
    EXPECT_TRUE(player.sees("putHint.png"));
    player.up();
    EXPECT_FALSE(player.sees("putHint.png"));
    EXPECT_THAT(player.see("Common_Pot.png").at, IsAt(kPotRest.x, kPotRest.y));

    player.down(kPotRest);
    player.move(kRing);
    // The pointer is still down, so reaching the ring is enough to start the pouring. The hand
    // follows 3.1 seconds after that.
    EXPECT_NEAR(waitForHand(), 2.1 + 1, kTwoFrames);
    player.up();
    // The pot has been emptied by now. Another drag must neither move it nor bring a second
    // sparkle.
    player.drag(kPotRest, kRing);
    player.wait(3);
    EXPECT_EQ(player.heard(kSparkle), 1);
    EXPECT_THAT(player.see("Common_Pot.png").at, IsAt(kPotRest.x, kPotRest.y));
}

TEST_F(Fuel, TheFourHandlesWorkInTurnAndTheirSoundsEnd) {
    playUntilHandOver("Plastic_WasteMachin1.png");
    player.forget();
    // The later handles must stay silent until the first has been worked.
    for (const Point early : std::span(kHandles).subspan(1)) player.tap(early);
    EXPECT_EQ(player.heard("step5_rotate.mp3"), 0);

    const int flakes = countVisible("Plastic_Waste_Cut");
    EXPECT_NEAR(timeStep(kHandles[0]), 4.45, kTwoFrames);
    // The sound has to stop together with the step and not run on into the next.
    EXPECT_NEAR(playedFor(player, "dustremove.mp3"), 4.45, kTwoFrames);
    for (const Point handle : std::span(kHandles).subspan(1)) {
        // The hand comes one second after the sparkle of the step before.
        EXPECT_NEAR(waitForHand(), 1, kTwoFrames);
        EXPECT_NEAR(timeStep(handle), 1.5, kTwoFrames);
    }
    // The four steps together use up 50 flakes.
    EXPECT_EQ(countVisible("Plastic_Waste_Cut"), flakes - 50);

    player.wait(2);
    EXPECT_THAT(player.loopsPlaying(), ElementsAre("machine_6.mp3"));
    player.tap("Next.png");
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
}

TEST_F(Fuel, TheRefineryIsWorkedInOrderAndTheSecondMotorChangesItsHum) {
    // One row for each step in its proper order: the control, the time until its sparkle, and the
    // hum and number of lit motors afterwards.
    const struct {
        Point control;
        double seconds;
        const char* hum;
        int motorsOn;
    } steps[] = {{kHandleA, 1, "machine_6.mp3", 0},
                 {kMotor1, 0.5, "machine_6.mp3", 1},
                 {kMotor2, 0.5, "machine_5.mp3", 2},
                 {kHandleB, 1, "machine_5.mp3", 2}};

    playUntilHandOver("Plastic_WasteMachin2.png");
    for (const auto& step : steps) {
        waitForHand();
        for (const Point other : {kHandleA, kMotor1, kMotor2, kHandleB, kValve}) {
            // Every control but the right one is tapped first. If one of them worked out of turn,
            // the time, hum or motor count below would not fit.
            if (other != step.control) player.tap(other);
        }
        EXPECT_NEAR(timeStep(step.control), step.seconds, kTwoFrames);
        EXPECT_THAT(player.loopsPlaying(), ElementsAre(step.hum));
        EXPECT_EQ(countVisible("Motter_on"), step.motorsOn);
    }
}

TEST_F(Fuel, ABottleIsSeenToFill) {
    // Judges by colour at a fixed column of the screen: oil is poor in blue. Height 260 is low in
    // the bottle and 360 near the final level.
    const auto isOilAt = [&](double y) { return Player::colourAt(player.screenshot(), {488, y}).blue < 140; };
    playUntilHandOver("Plastic_Waste_filling.png");
    for (int bottle = 1; bottle <= 2; ++bottle) {
        waitForHand();
        EXPECT_FALSE(isOilAt(260));
        player.tap(kValve);
        // About half of the filling time, so the oil has passed the lower mark but not the upper
        // one.
        player.wait(1.7);
        EXPECT_TRUE(isOilAt(260));
        EXPECT_FALSE(isOilAt(360));
        waitForHand();
        EXPECT_TRUE(isOilAt(360));
        // Closes the valve, which brings the next bottle. The loop then expects that one to be
        // empty again.
        player.tap(kValve);
    }
}

TEST_F(Fuel, ATapOnThePointingFingerClosesTheValve) {
    playUntilHandOver("Pipe_Handle_On.png");
    player.forget();
    // The tap lands on the picture of the hand, which must let it through to the valve beneath.
    player.tap(player.see("hand.png").at + Point{0, 5});
    EXPECT_EQ(player.heard("button_pressed.mp3"), 1);
}

TEST_F(Fuel, TheBeltStopsForEachBottleAndRestartsWithOneRumble) {
    const auto belt = [&] { return player.look("Plastic_Waste_roller_ani.png").at(0).at; };
    // Both stations work alike and differ in the time they need for a bottle: 3.3 seconds to fill,
    // 1.8 to cap.
    for (const auto& [head, seconds] :
         {std::pair{"Plastic_Waste_filling.png", 3.3}, {"Plastic_Waste_fillCap.png", 1.8}}) {
        playUntilHandOver(head);
        for (int bottle = 1; bottle <= 2; ++bottle) {
            const Point stopped = belt();
            EXPECT_THAT(player.loopsPlaying(), IsEmpty());
            EXPECT_NEAR(timeStep(kValve), seconds, kTwoFrames);
            waitForHand();
            // The belt must stand still until the valve has been tapped a second time.
            EXPECT_EQ(belt(), stopped);
            EXPECT_FALSE(player.sees("Plastic_Waste_Bottel_cap.png"));

            player.tap(kValve);
            player.wait(2);
            EXPECT_NE(belt(), stopped);
            // Counted since the tap that started the step, so the belt's sound is started once and
            // not again for each moving part.
            EXPECT_EQ(player.heard("machine_4.mp3"), 1);
            // Caps are seen on bottles only at the capping station.
            EXPECT_EQ(player.sees("Plastic_Waste_Bottel_cap.png"), player.sees("Plastic_Waste_fillCap.png"));
            if (bottle == 1) {
                // The two seconds already waited belong to the belt's 5.31 second trip. It is
                // measured for the first bottle only, as no hand for a third one follows.
                EXPECT_NEAR(2 + waitForHand(), 5.31, kTwoFrames);
            }
        }
    }
    EXPECT_EQ(player.heard(Walkthrough::kFanfare), 0);
    // Together with the two seconds above this makes 5.4 seconds since the last tap, just beyond
    // the length of one trip.
    player.wait(3.4);
    EXPECT_EQ(player.heard(Walkthrough::kFanfare), 1);
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
}

}  // namespace
}  // namespace play
