/*
 * Tests level 1, the road, tool by tool: broom and litter, the pile, the spray, soil, and the
 * brush that paints the line. Each test lets the walkthrough play until the tool it needs is lit,
 * then handles that tool in its own way, often wrongly on purpose. Positions are compared where
 * things must go back, and sounds are counted where a step must happen a set number of times.
 */
#include "InLevel.h"

namespace play {
namespace {

constexpr Point kPile{222.44, 345.01};
// From a piece of litter to the finger on the broom, so that the broom's sweeping end meets the
// piece.
constexpr Point kBroomHandle{140, 240};
constexpr Point kStartMarker{731, 180};
constexpr Point kLineStart{804.27, 150.35};
constexpr Point kLineEnd{519.93, 643.49};

using Road = InLevel<1>;

TEST_F(Road, IntroLocksTheToolsAndTheVoiceIsCutByThePick) {
    const double opened = player.time();
    player.tap(Point{1154, 575});
    EXPECT_FALSE(player.sees("Roadclinig_Broom-Use.png"));

    player.waitFor("Step_1_1.mp3");
    // The voice is due 15.9 s after the level opens.
    EXPECT_NEAR(player.time() - opened, 14.8 + 1.1, kTwoFrames);
    player.wait(1);
    player.down(player.see("Roadclinig_Broom_Thumb.png").centre());
    // The voice had been speaking for one second, and picking up the broom must cut it there.
    EXPECT_NEAR(playedFor(player, "Step_1_1.mp3"), 1, kTwoFrames);
    EXPECT_TRUE(player.sees("hand.png"));
}

TEST_F(Road, DroppedLitterStaysUnlessItWouldBeOutOfSight) {
    constexpr Point kHome{639.27, 207.69};
    const struct {
        Point dropped;
        // Heights 99 and 101 stand either side of the limit below which litter goes home. The case
        // that stays where it was dropped must come last, because every pass picks the piece up at
        // kHome.
        Point ends;
    } cases[] = {{{700, 99}, kHome}, {{-200, 300}, kHome}, {{700, 101}, {700, 101}}};

    player.skipIntro();
    for (const auto& [dropped, ends] : cases) {
        player.wait(0.3);
        player.down(player.see("Roadclinig_Broom_Thumb.png").centre());
        player.move(kHome + kBroomHandle);
        player.move(dropped + kBroomHandle);
        player.up();
        EXPECT_THAT(player.see("Roadclinig_Waste2.png").at, IsAt(ends.x, ends.y));
    }
}

TEST_F(Road, PileDroppedShortOfTheBinGoesBackAndIsHintedAgain) {
    // Twenty sounds mean that all the litter is on the pile, which can then be dragged.
    playUntil([&] { return player.heard("effect_slurp.mp3") == 20; });
    player.wait(0.5);
    player.down(kPile);
    player.slide({700, 300});
    EXPECT_FALSE(player.sees("hand.png"));
    player.up();
    EXPECT_THAT(player.see("Roadclinig_Waste7.png").at, IsAt(kPile.x, kPile.y));
    EXPECT_TRUE(player.sees("hand.png"));
    // A pile that missed the bin must not unlock the next tool.
    EXPECT_FALSE(player.seesLit("Roadclinig_Spray_Thumb.png"));
}

TEST_F(Road, PestsTakeTwentyPuffsAtTwoASecond) {
    playUntilLit("Roadclinig_Spray_Thumb.png");
    const double start = player.time();
    playUntilLit("Roadclinig_Siol_Thumb.png");
    EXPECT_EQ(player.heard("sc3_spray1.mp3"), 4 + 8 + 8);
    // Twenty puffs have 19 gaps of half a second, so the work takes more than 9.5 s.
    EXPECT_GT(player.time() - start, 19 * 0.5);
}

TEST_F(Road, SoilGoesIntoTheLeftHoleFirst) {
    playUntilLit("Roadclinig_Siol_Thumb.png");
    player.down(player.see("Roadclinig_Siol_Thumb.png").centre());
    // Offers the first handful to the other hole, which must not fill.
    player.move({804, 321});
    player.up();
    player.wait(0.3);
    EXPECT_FALSE(player.sees("Roadclinig_fil.png"));

    // Binning the pile made the same sound, so it is cleared before the six handfuls are counted.
    player.forget();
    playUntilLit("Roadclinig_CoalTar_Thumb.png");
    EXPECT_EQ(player.heard("putdust.mp3"), 6);
}

TEST_F(Road, BrushPaintsNothingBeforeItHasBeenToTheStart) {
    playUntilLit("Roadclinig_Brush.png");
    player.down(player.see("Roadclinig_Brush.png").centre());
    // Goes straight to the line's end. The brush sounds while it moves, but must go back on
    // release without finishing the level.
    player.slide(kLineEnd);
    EXPECT_THAT(player.loopsPlaying(), ElementsAre("effect_piece_flip.mp3"));
    player.up();
    player.wait(3);
    EXPECT_THAT(player.see("Roadclinig_Brush.png").at, IsAt(381.65, 381.41));
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
    EXPECT_FALSE(player.heard(Walkthrough::kFanfare));
}

TEST_F(Road, FreshLineShowsOnlyBehindTheBrushAndOutlastsTheSurface) {
    playUntilLit("Roadclinig_Brush.png");
    const engine::Image worn = player.screenshot();
    player.down(player.see("Roadclinig_Brush.png").centre());
    player.move(kStartMarker);
    player.move(kLineStart);
    player.slide((kLineStart + kLineEnd) * 0.5, 30);
    player.screenshot();
    player.game().recreateSurface();
    // Taken only after the surface was replaced, so paint that lived on the old one alone would be
    // missing here.
    const engine::Image painted = player.screenshot();

    const auto changedBetween = [&](double from, double to) {
        int changed = 0;
        for (int i = 0; i < 100; ++i) {
            // Samples 100 points between two fractions of the line. From 0 to 0.25, step 40 is a
            // tenth of the way along, at about (776, 200).
            const Point point = kLineStart + (kLineEnd - kLineStart) * std::lerp(from, to, i / 100.0);
            changed += std::abs(Player::colourAt(worn, point).red - Player::colourAt(painted, point).red) > 30;
        }
        return changed;
    };
    EXPECT_GT(changedBetween(0, 0.25), 40);
    // The stroke stopped halfway, so nothing past 0.7 may have changed.
    EXPECT_EQ(changedBetween(0.7, 1), 0);
}

TEST_F(Road, LiftingTheBrushAtTheTopOfTheLineFinishesIt) {
    const struct {
        const char* traced;
        Point from;
        Point to;
        // The last stroke covers about 85 percent of the worn line, 420 of its 493 in height, and
        // must not count as finished.
        int fanfares;
    } strokes[] = {{"the hint's fingertip", {731, 110}, {518, 603}, 1},
                   {"the worn line", {844, 50}, {560, 543}, 1},
                   {"most of the worn line", {844, 50}, {600, 470}, 0}};

    for (const auto& [traced, from, to, fanfares] : strokes) {
        playUntilLit("Roadclinig_Brush.png");
        player.down(player.see("Roadclinig_Brush.png").centre());
        player.slide(from, 30);
        player.slide(to, 90);
        player.up();
        player.wait(3);
        EXPECT_EQ(player.heard(Walkthrough::kFanfare), fanfares) << traced;
        player.back();
        // Each stroke starts with no fanfare on record.
        player.forget();
        player.openLevel(1);
    }
}

TEST_F(Road, LeavingBrushTakesNoPress) {
    playUntilLit("Roadclinig_Brush.png");
    // The map plays the same sparkle when a level is tapped, so the records are cleared to leave
    // only the one that marks the finished line.
    player.forget();
    playUntilHeard("object_tap_sparkle.mp3");
    const double finished = player.timeOf(Event::Kind::Sound, "object_tap_sparkle.mp3");
    // Presses the brush while it leaves; this must neither keep it on the screen nor bring a
    // second fanfare.
    player.drag(player.see("Roadclinig_Brush.png").centre(), kLineEnd);
    player.wait(6);
    EXPECT_FALSE(player.sees("Roadclinig_Brush.png"));
    EXPECT_EQ(player.heard(Walkthrough::kFanfare), 1);
    EXPECT_NEAR(player.timeOf(Event::Kind::Sound, Walkthrough::kFanfare) - finished, 2.5, kTwoFrames);
}

}  // namespace
}  // namespace play
