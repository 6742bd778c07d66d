/*
 * Plays the classroom level through a simulated finger and checks its timing, sounds, positions
 * and pixels. The fixture's helpers use playUntil to bring the level to a stage, and then the test
 * takes over by hand. Some helpers build on others: tapTheChair first bins the litter, and
 * tapTheClock first wipes the board. The drawing tests compare screenshots taken before and after
 * a stroke, either counting changed pixels or measuring how white they became. Heights grow
 * upwards, so a Rect's bottom is less than its top.
 */
#include "Classroom.h"
#include "InLevel.h"

#include <numeric>

namespace play {
namespace {

using namespace classroom;

constexpr Point kChalk{473.58, 509.16};
constexpr Point kBoardDuster{569.88, 519.21};
constexpr Point kClock{723, 685};
constexpr Point kGlass{430, 406};
constexpr Point kChalkTip{-30, 0};
constexpr Rect kSlate{197, 525, 617, 752};

class Classroom : public InLevel<2> {
protected:
    void binTheLitter() {
        // One sound for each of the 18 pieces of litter.
        playUntil([&] { return player.heard("putdust.mp3") == 18; });
    }

    void tapTheChair() {
        binTheLitter();
        // The hand is due 1.7 seconds after the last piece, so five seconds leave ample time for
        // fingertip to find it.
        player.wait(5);
        player.tap(fingertip(player));
    }

    void take(const Tool& tool) {
        playUntil([&] { return player.seesLit(tool.thumb); });
        // A lit thumb is not enough: the tool cannot be picked up until its voice has been given
        // time. The finger stays down afterwards, so the caller decides where to move and when to
        // let go.
        player.wait(2.5);
        player.down(player.see(tool.thumb).centre());
    }

    void wipeTheBoard() {
        playUntil([&] { return !player.sees("classroom_Chalkraff.png"); });
    }

    void tapTheClock() {
        wipeTheBoard();
        player.tap(kChalk);
        // The clock does not answer before this voice, which the tap on the chalk sets off.
        player.waitFor("Step_2_10.mp3");
        player.tap(kClock);
    }

    /// The numbers from 1 to 8 whose picture can be seen.
    std::vector<int> visible(const char* pattern) {
        std::vector<int> numbers;
        for (int n = 1; n <= 8; ++n) {
            if (player.sees(numbered(pattern, n))) numbers.push_back(n);
        }
        return numbers;
    }

    int opacityOf(const char* picture) { return player.look(picture).at(0).opacity; }
    // Hidden markers can be among those that look returns, so just the visible ones count.
    int markers() { return static_cast<int>(std::ranges::count_if(player.look("putHint.png"), &Seen::visible)); }
};

struct Changes {
    int onSlate = 0;
    int elsewhere = 0;
};

// Both images have to show the same view. Colours are compared exactly, so the faintest difference
// counts as a change.
Changes changesBetween(const engine::Image& before, const engine::Image& after) {
    Changes changes;
    for (double y = 0.5; y < 768; ++y) {
        for (double x = -170; x < 1194; ++x) {
            if (Player::colourAt(before, {x, y}) == Player::colourAt(after, {x, y})) continue;
            ++(kSlate.contains(Point{x, y}) ? changes.onSlate : changes.elsewhere);
        }
    }
    return changes;
}

/// How far each pixel of `area` has gone from `before` towards white: 0 not at all, 1 all the way.
std::vector<double> whitening(const engine::Image& before, const engine::Image& after, Rect area) {
    // Black sums to 0 and white to 765, three channels of 255.
    const auto sum = [](engine::Colour colour) { return colour.red + colour.green + colour.blue; };
    std::vector<double> shares;
    for (double y = area.bottom + 0.5; y < area.top; ++y) {
        for (double x = area.left + 0.5; x < area.right; ++x) {
            const int was = sum(Player::colourAt(before, {x, y}));
            // A pixel going from a sum of 165 to 465 has covered 300 of the 600 left to white,
            // which gives 0.5. One that darkens gives a negative share. The area must be darker
            // than pure white beforehand, or the divisor would be zero.
            shares.push_back((sum(Player::colourAt(after, {x, y})) - was) / (765.0 - was));
        }
    }
    return shares;
}

// The values must not be empty, here and in meanOf, since their count is the divisor.
double shareOf(const std::vector<double>& values, const std::function<bool(double)>& test) {
    return static_cast<double>(std::ranges::count_if(values, test)) / static_cast<double>(values.size());
}

double meanOf(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

TEST_F(Classroom, LitterWaitsForTheIntroAndItsFirstPickCutsTheVoice) {
    const double opened = player.time();
    // The voice is due at 17.7 + 1.1 = 18.8 seconds, so this drag comes 0.6 seconds too early and
    // must bin nothing.
    player.waitUntil([&] { return player.time() > opened + 18.2; });
    player.drag(player.see("classroom_waste1.png").at, kBin);
    EXPECT_FALSE(player.heard("putdust.mp3"));

    player.waitFor("Step_2_1.mp3");
    EXPECT_NEAR(player.time() - opened, 17.7 + 1.1, kTwoFrames);
    player.wait(0.5);
    EXPECT_TRUE(player.sees("hand.png"));
    player.down(player.see("classroom_waste3.png").at);
    // The voice had run for the half second waited above when the press cut it off.
    EXPECT_NEAR(playedFor(player, "Step_2_1.mp3"), 0.5, kTwoFrames);
    EXPECT_DOUBLE_EQ(std::round(player.see("classroom_waste18.png").box.width()), 78);
}

TEST_F(Classroom, DroppedLitterGoesHomeAndTheHandReturnsAfterFourSeconds) {
    player.skipIntro();
    player.down(player.see("classroom_waste3.png").at);
    player.slide({1100, 20});
    // Longer than the four seconds after which the hand returns, which shows that the count starts
    // at the drop and not at the pick.
    player.wait(6);
    EXPECT_FALSE(player.sees("hand.png"));
    player.up();
    const double dropped = player.time();
    EXPECT_THAT(player.see("classroom_waste3.png").at, IsAt(875.98, 493.76));
    player.waitUntil([&] { return player.sees("hand.png"); });
    EXPECT_NEAR(player.time() - dropped, 4, kTwoFrames);
}

TEST_F(Classroom, FollowingTheHandBinsTheLitterRightsTheChairAndBoxesTheToys) {
    player.skipIntro();
    // 18 pieces of litter, one chair and three toys.
    for (int hint = 0; hint < 18 + 1 + 3; ++hint) {
        player.waitUntil([&] { return player.sees("hand.png"); }, 5);
        std::vector<Point> way{fingertip(player)};
        // The hand is followed until it vanishes or leaps 30 or more in a frame, as when it starts
        // its way again. It has to be in view before fingertip may look for it.
        const auto isOnItsWay = [&] { return player.sees("hand.png") && distance(way.back(), fingertip(player)) < 30; };
        for (int frame = 0; frame < 120 && isOnItsWay(); ++frame) {
            way.push_back(fingertip(player));
            player.wait(engine::kFrameSeconds);
        }
        // For the chair the hand points at one place, so both ends nearly coincide and the drag
        // amounts to a tap.
        player.drag(way.front(), way.back());
    }
    player.wait(0.5);
    EXPECT_TRUE(player.seesLit(kBrush.thumb));
}

TEST_F(Classroom, ChairWaitsForTheHand) {
    binTheLitter();
    player.wait(1.2);
    // Too early, as the hand is still to come; the rotation of 90 at the end shows that the chair
    // ignored this tap.
    player.tap("classroom_Char.png");
    player.waitUntil([&] { return player.sees("hand.png"); });
    EXPECT_NEAR(player.time() - player.timeOf(Event::Kind::Sound, "putdust.mp3"), 0.4 + 1.3, kTwoFrames);
    EXPECT_EQ(player.see("classroom_Char.png").rotation, 90);
}

TEST_F(Classroom, PickingAToyLeavesNoOtherSwollenOrInTheAir) {
    tapTheChair();
    const double towerWidth = player.see(kToys[1]).box.width();
    // Waits until the second toy is caught in mid-pulse, so that picking the first one has a
    // swelling to undo.
    player.waitUntil([&] { return player.see(kToys[1]).box.width() > 1.15 * towerWidth; });
    player.down(player.see(kToys[0]).at);
    EXPECT_NEAR(player.see(kToys[1]).box.width(), towerWidth, 0.01);

    player.move(kToyBox);
    player.up();
    // A tenth of a second after the drop the next toy is tapped, and the first must still reach
    // its place in the box at its boxed width of 68.
    player.wait(0.1);
    player.tap(kToys[1]);
    player.wait(0.5);
    EXPECT_THAT(player.see(kToys[0]).at, IsAt(702.66, 405.4));
    EXPECT_NEAR(player.see(kToys[0]).box.width(), 68, 0.01);
}

TEST_F(Classroom, ToyBoxedAtOnceDoesNotPulseInTheBox) {
    tapTheChair();
    player.down(player.see(kToys[0]).at);
    player.move(kToyBox);
    player.up();
    // Time enough for a pulse left over from before the pick to show itself as a width other than
    // 68.
    player.wait(1.35);
    EXPECT_NEAR(player.see(kToys[0]).box.width(), 68, 0.01);
}

TEST_F(Classroom, ToolWaitsForItsVoiceAndCleansOnlyItsOwnGrime) {
    playUntil([&] { return player.seesLit(kTowel.thumb); });
    // Pressed at the very moment the towel lights up, no tool may come into use, not even the
    // towel.
    for (const Tool& tool : kTools) {
        player.down(player.see(tool.thumb).centre());
        EXPECT_FALSE(player.sees(tool.inUse)) << tool.name;
        player.up();
    }

    take(kTowel);
    EXPECT_EQ(markers(), 2);
    // This dirt belongs to the vacuum, so the towel neither fades it nor makes a sound.
    player.move({216, 162});
    player.wait(0.5);
    EXPECT_EQ(opacityOf("classroom_dirt3.png"), 255);
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());

    player.move({699, 549});
    player.wait(0.5);
    // Held still, the towel takes off just 2 of 255; real progress needs rubbing.
    EXPECT_EQ(opacityOf("classroom_dirt1.png"), 253);
    EXPECT_THAT(player.loopsPlaying(), ElementsAre("tool2.mp3"));
    player.up();
    EXPECT_EQ(markers(), 0);
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
}

TEST_F(Classroom, VacuumSucksWithoutRubbingButOnlyWhereItIsHeld) {
    take(kVacuum);
    // The handle is added so that the nozzle, not the finger, lies on the dirt: the finger goes to
    // (296, 182).
    player.move(Point{216, 162} + kVacuum.handle);
    player.wait(0.5);
    player.up();
    const int left = opacityOf("classroom_dirt3.png");
    EXPECT_NEAR(left, 255 - 2 * 31, 2);

    take(kVacuum);
    // Held where it was picked up, the vacuum hums but must leave the distant dirt as it was.
    player.wait(3);
    EXPECT_EQ(opacityOf("classroom_dirt3.png"), left);
    EXPECT_THAT(player.loopsPlaying(), ElementsAre("tool4.mp3"));
}

TEST_F(Classroom, FinishedVacuumDoesNotWorkOnForTheDuster) {
    take(kDuster);
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
    player.move({400, 630});
    player.wait(1);
    // A single step of fading from the duster's arrival. Had the vacuum's steady suction carried
    // over, a second here would have taken far more.
    EXPECT_EQ(opacityOf("classroom_Chalkraff.png"), 254);
}

TEST_F(Classroom, OnlyTheChalkLeadsOnToTheClock) {
    wipeTheBoard();
    player.drag(kBoardDuster, {400, 630});
    player.tap(kClock);
    // Longer than the six seconds that the chalk needs, so neither the duster nor the clock can
    // have set off the voice.
    player.wait(7);
    EXPECT_FALSE(player.heard("Step_2_10.mp3"));
    player.tap(kChalk);

    const double picked = player.time();
    player.wait(3);
    // A second tap on the chalk must not restart the six seconds, and a tap on the clock must not
    // skip them.
    player.tap(kChalk);
    player.tap(kClock);
    player.waitFor("Step_2_10.mp3");
    EXPECT_NEAR(player.time() - picked, 6, kTwoFrames);
    EXPECT_FALSE(player.heard("Step_2_11.mp3"));
    player.tap(fingertip(player));
    EXPECT_TRUE(player.heard("Step_2_11.mp3"));
}

TEST_F(Classroom, ChalkShowsOnTheSlateAndNowhereElse) {
    wipeTheBoard();
    player.wait(3);
    player.tap(kChalk);
    player.wait(0.5);
    // Taken after the chalk has been tapped, so that what the tap itself alters does not count as
    // drawing.
    const engine::Image clean = player.screenshot();

    player.down({-170, 0});
    // Sweeps the whole screen in rows 16 apart, close enough for neighbouring strokes to fill the
    // slate.
    for (double y = 0; y <= 768; y += 16) {
        player.move({-170, y});
        player.move({1194, y});
    }
    player.up();
    const Changes changes = changesBetween(clean, player.screenshot());
    // The slate is 420 by 227, or 95340 pixels, of which more than 88666 have to change.
    EXPECT_GT(changes.onSlate, 0.93 * kSlate.width() * kSlate.height());
    EXPECT_EQ(changes.elsewhere, 0);
}

TEST_F(Classroom, DrawingOutlastsTheSurfaceAndTheDusterErasesIt) {
    constexpr Point kLeft{280, 640};
    constexpr Point kRight{580, 640};
    constexpr Point kMiddle{430, 640};
    // Along the tip's way, short of the stroke's round ends: its middle, its rims, and what the duster takes or leaves.
    constexpr Point kStart = kLeft + kChalkTip;
    // The tip runs 30 to the left of the finger: the finger goes from 280 to 580, the chalk line
    // from 250 to 550.
    constexpr Point kEnd = kRight + kChalkTip;
    constexpr Point kRubbing = kMiddle + kChalkTip;
    constexpr Rect kCore{kStart.x + 12, kStart.y - 4, kEnd.x - 12, kEnd.y + 4};
    constexpr Rect kRims[] = {{kCore.left, kStart.y - 11, kCore.right, kStart.y - 9},
                              {kCore.left, kStart.y + 9, kCore.right, kStart.y + 11}};
    // The duster passes at x = 430 and wipes around x = 400, so 385 to 415 must be bare, while the
    // line from 262 to 340 must be untouched.
    constexpr Rect kRubbed{kRubbing.x - 15, kRubbing.y - 12, kRubbing.x + 15, kRubbing.y + 12};
    constexpr Rect kKept{kCore.left, kStart.y - 12, kRubbing.x - 60, kStart.y + 12};
    wipeTheBoard();
    player.wait(3);
    const engine::Image clean = player.screenshot();
    player.tap(kChalk);
    player.wait(0.5);
    player.down(kLeft);
    player.move(kRight);
    EXPECT_THAT(player.loopsPlaying(), ElementsAre("write_snd.mp3"));
    player.up();

    // Chalk, not paint: white grains with the slate showing through in pits between them, thinning out at the rim.
    const engine::Image drawn = player.screenshot();
    const std::vector<double> core = whitening(clean, drawn, kCore);
    EXPECT_GT(shareOf(core, [](double share) { return share > 0.8; }), 0.35);
    EXPECT_GT(shareOf(core, [](double share) { return share < 0.5; }), 0.1);
    for (const Rect rim : kRims) {
        EXPECT_THAT(meanOf(whitening(clean, drawn, rim)),
                    testing::AllOf(testing::Gt(0.1), testing::Lt(0.7 * meanOf(core))));
    }

    // The drawing has to be restored to the last pixel after the surface is lost, or it would
    // vanish from the screen.
    player.game().recreateSurface();
    const Changes changes = changesBetween(drawn, player.screenshot());
    EXPECT_EQ(changes.onSlate + changes.elsewhere, 0);

    player.tap(kBoardDuster);
    player.drag({kMiddle.x, 720}, {kMiddle.x, 560});
    player.game().recreateSurface();
    const engine::Image rubbed = player.screenshot();
    // Exactly zero: the second restoration must bring back the erasure too, not the line as first
    // drawn.
    EXPECT_THAT(whitening(clean, rubbed, kRubbed), testing::Each(0.0));
    EXPECT_EQ(whitening(clean, rubbed, kKept), whitening(clean, drawn, kKept));
    EXPECT_THAT(player.see("CalssRoom_GreenDuster.png").at, IsAt(kBoardDuster.x, kBoardDuster.y));
}

TEST_F(Classroom, ChalkIsNotTakenForAPieceOfGlass) {
    tapTheClock();
    player.wait(0.5);
    // The glass is not broken yet, so presses at these four places must pick up neither a piece
    // nor the chalk.
    for (const double y : {188, 322, 457, 598}) {
        player.down({1093, y});
        player.slide({503, 597});
        EXPECT_THAT(visible("classroom_puzul_glass%d.png"), IsEmpty());
        player.up();
    }
    EXPECT_THAT(player.see("classroom_Chalk.png").at, IsAt(kChalk.x, kChalk.y));
}

TEST_F(Classroom, HandDoesNotComeForGlassThatHasGone) {
    tapTheClock();
    player.tap(kGlass);
    player.wait(1);
    EXPECT_FALSE(player.sees("hand.png"));
}

TEST_F(Classroom, PieceSnapsOnlyCloseToItsShadowAndBringsItsPartner) {
    tapTheClock();
    player.tap(kGlass);
    player.wait(3.1);
    const std::vector<int> offered = visible("classroom_puzul_glass_thumb%d.png");
    // The level offers either half of the eight pieces first, so the test works with whichever
    // came.
    ASSERT_THAT(offered, testing::AnyOf(ElementsAre(1, 2, 3, 4), ElementsAre(5, 6, 7, 8)));
    const int piece = offered[0];
    const Point thumb = player.see(glassThumb(piece)).at;
    const Point shadow = player.see(glassShadow(piece)).at;

    player.down(thumb);
    // Crossing another piece's shadow must not catch it, and neither must stopping 21 from its
    // own.
    player.move(player.see(glassShadow(offered[1])).at);
    player.move(shadow + Point{21, 0});
    const std::vector<Seen> drawn = player.look();
    // What comes later in the list is drawn on top, so the piece in hand must follow the last
    // shadow.
    EXPECT_GT(std::ranges::find(drawn, numbered("classroom_puzul_glass%d.png", piece), &Seen::name),
              std::ranges::find(drawn, glassShadow(8), &Seen::name));
    player.up();
    EXPECT_THAT(visible("classroom_puzul_glass%d.png"), IsEmpty());

    player.down(thumb);
    // 19 is close enough to snap, so the limit lies between 19 and 21. Dragging back to the thumb
    // must not pull the piece loose again.
    player.move(shadow + Point{19, 0});
    player.move(thumb);
    player.up();
    player.wait(0.5);
    EXPECT_THAT(player.see(numbered("classroom_puzul_glass%d.png", piece)).at, IsAt(shadow.x, shadow.y));
    // The freed slot is refilled by a partner from the other half: 7 for piece 1, 3 for piece 5.
    EXPECT_TRUE(player.see(glassThumb(piece == 1 ? 7 : 3)).box.contains(thumb));

    playUntil([&] { return player.heard(Walkthrough::kFanfare); });
    EXPECT_TRUE(player.sees("classroom_Clock.png"));
    EXPECT_FALSE(player.sees("classroom_puzul_clock.png"));
}

}  // namespace
}  // namespace play
