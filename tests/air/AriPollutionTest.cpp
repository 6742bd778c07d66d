/*
 * Plays level 4 with taps, drags and waits, and checks it by the pictures on the screen and the
 * events reported. The level runs in stages: the chimney opens a puzzle of thirteen pieces, then
 * eight cars are stopped, then grass and plants are watered, and at last two pits are dug, planted
 * and filled. Each test but the first and the last starts by bringing the level to its stage
 * through openPuzzle, solvePuzzle or playUntilOffered.
 */
#include "InLevel.h"

namespace play {
namespace {

constexpr const char* kCan = "aripollution_water_can_thumb.png";
constexpr const char* kShovel = "aripollution_shovel_thumb.png";
constexpr const char* kSapling = "aripollution_Plant_thumb.png";
constexpr const char* kSparkle = "object_tap_sparkle.mp3";
constexpr Point kChimney{383, 698};
constexpr Point kFirstPlant{391.7, 150.29};
constexpr Point kSecondPlant{552.05, 240.68};
constexpr Point kLeftPit{75, 118};
constexpr Point kRightPit{935, 118};
// From where a tool works to the finger that holds it.
constexpr Point kCanHandle{300, 180};
// With the finger at kLeftPit + kShovelHandle = (125, 298), the shovel works at the pit, (75,
// 118).
constexpr Point kShovelHandle{50, 180};

std::string thumbOf(int piece) {
    return numbered("aripollution_puzzle_Part_Thumb%d.png", piece);
}

class Air : public InLevel<4> {
protected:
    // Forgets what happened on the way, so that counts made afterwards cover only what follows the
    // offer.
    void playUntilOffered(const char* picture) {
        playUntilLit(picture);
        player.forget();
    }

    void openPuzzle() {
        player.skipIntro();
        player.wait(0.2);
        player.tap(kChimney);
        player.wait(0.3);
    }

    // In order of number and not of slot, so at(0) is the lowest piece on offer.
    std::vector<int> offeredPieces() {
        std::vector<int> numbers;
        for (int n = 1; n <= 13; ++n) {
            if (player.sees(thumbOf(n))) numbers.push_back(n);
        }
        return numbers;
    }

    Point outlineOf(int piece) { return player.see(numbered("aripollution_puzzle_Shadow%d.png", piece)).at; }

    void fit(int piece) {
        player.down(player.see(thumbOf(piece)).at);
        player.move(outlineOf(piece));
        player.up();
    }

    /// Ends two frames after the last piece has gone in.
    void solvePuzzle() {
        openPuzzle();
        for (int placed = 0; placed < 13; ++placed) {
            // A used thumb is replaced by one that has to grow first, so the tray gets time to
            // settle before the next pick.
            player.wait(0.3);
            fit(offeredPieces().at(0));
        }
    }

    Seen car(int number) { return player.look(numbered("aripollution_Car%d.png", number)).at(0); }
};

TEST_F(Air, OnlyTheChimneyAnswersAndOnlyOnceTheHandPointsAtIt) {
    player.wait(1.5);
    player.forget();
    // These taps come before the hand does, so even the chimney, first in the list, must stay
    // silent.
    for (const Point point : {kChimney, Point{151, 151}, Point{512, 384}, car(1).at, Point{1154, 530}})
        player.tap(point);
    player.waitFor("Step_4_1.mp3");
    EXPECT_FALSE(player.heard("tap.mp3"));
    EXPECT_THAT(offeredPieces(), IsEmpty());

    // The finger lands 40 units above the hand's own position and must still open the puzzle.
    player.tap(player.see("hand.png").at + Point{0, 40});
    player.wait(0.6);
    EXPECT_EQ(player.count(Event::Kind::StopAll, ""), 1);
    EXPECT_TRUE(player.heard("Step_4_2.mp3"));
    EXPECT_FALSE(player.sees("hand.png"));
    EXPECT_EQ(offeredPieces().size(), 6U);
    EXPECT_FALSE(player.sees(thumbOf(13)));
}

TEST_F(Air, PieceSnapsOnlyNearItsOutlineAndOtherwiseReturnsToItsSlot) {
    openPuzzle();
    const int piece = offeredPieces().at(0);
    const std::string picture = numbered("aripollution_puzzle_Part%d.png", piece);
    const Point slot = player.see(thumbOf(piece)).at;
    const Point home = outlineOf(piece);

    // 21 units away is too far and 19, below, is near enough, so the snapping distance lies
    // between the two.
    player.drag(slot, home - Point{0, 21});
    EXPECT_FALSE(player.sees(picture));
    EXPECT_THAT(player.see(thumbOf(piece)).at, IsAt(slot.x, slot.y));

    // The finger returns to the slot before it lifts, yet the piece ends up at home: it snaps
    // during the move, not on release.
    player.down(slot);
    player.move(home - Point{0, 19});
    player.move(slot);
    player.up();
    player.wait(0.5);
    EXPECT_THAT(player.see(picture).at, IsAt(home.x, home.y));
    EXPECT_FALSE(player.sees(thumbOf(piece)));
    // One piece has left the tray and another has come in, so there are six again.
    EXPECT_EQ(offeredPieces().size(), 6U);
}

TEST_F(Air, ThumbPickedWhileItGrowsDoesNotStayInItsSlot) {
    openPuzzle();
    const std::vector<int> first = offeredPieces();
    fit(first[0]);
    std::vector<int> fresh = offeredPieces();
    // Leaves only the thumb that replaced first[0]. No wait comes before it is picked, so it is
    // still growing.
    std::erase_if(fresh, [&](int piece) { return std::ranges::count(first, piece) > 0; });
    fit(fresh.at(0));
    player.wait(0.5);
    EXPECT_FALSE(player.sees(thumbOf(fresh[0])));
}

TEST_F(Air, PuzzleClosedAtTheFirstChanceLeavesOnlyTheHintAtTheRoad) {
    solvePuzzle();
    player.forget();
    // Too early: the finished picture is not fully lit yet, so this tap must do nothing.
    player.tap(Point{0, 0});
    EXPECT_FALSE(player.heard("tap.mp3"));

    player.waitUntil([&] { return player.seesLit("aripollution_puzzle_fullImage.png"); });
    player.tap(Point{0, 0});
    player.wait(0.3);
    EXPECT_FALSE(player.sees("hand.png"));
    // The puzzle is already closed. A further tap must neither keep the hint away nor have its
    // line spoken twice.
    player.tap(Point{0, 0});
    player.wait(1);
    EXPECT_THAT(player.see("hand.png").at, IsAt(458.01, 401.92));
    EXPECT_EQ(player.heard("Step_4_3.mp3"), 1);
}

TEST_F(Air, CarStoppedBeforeTheHintCallsItOff) {
    solvePuzzle();
    // Car 1 must be well inside the screen when the puzzle closes, so that it can be tapped at
    // once. The hand waited for here is the puzzle's, not the hint at the road.
    player.waitUntil([&] { return player.sees("hand.png") && car(1).at.x > 300 && car(1).at.x < 700; });
    player.tap(Point{0, 0});
    player.waitUntil([&] { return player.seesLit("aripollution_Filter.png"); });
    player.tap(car(1).at);
    // The test above finds the hand by about this time after closing; here the stopped car must
    // have prevented it.
    player.wait(1);
    EXPECT_FALSE(player.sees("hand.png"));
}

TEST_F(Air, CarsStoppedAtTheEdgesCountOnceAndDriveOffTheWayTheyFace) {
    playUntilOffered("aripollution_Filter.png");
    const auto isUpper = [&](int n) { return car(n).at.y > 450; };
    for (int n = 1; n <= 8; ++n) {
        // The odd ones behind the tray, the even ones half out at the left.
        const double x = n % 2 ? 1190 : -165;
        // The window is 12 units wide, so a car that moves less than that between two checks
        // cannot slip through unseen.
        player.waitUntil([&] { return std::abs(car(n).at.x - x) < 6; });
        player.tap(Point{x, car(n).at.y});
    }
    EXPECT_EQ(player.heard("tap.mp3"), 8);
    // The sparkle marks the moment the last car counted; the can must light up six seconds later.
    const double stopped = player.timeOf(Event::Kind::Sound, kSparkle);

    player.waitUntil([&] { return player.seesLit(kCan); });
    EXPECT_NEAR(player.time() - stopped, 6, kTwoFrames);
    // Cars in the upper lane (y above 450) leave to the left and the others to the right, each to
    // a fixed place off the screen.
    for (int n = 1; n <= 8; ++n) EXPECT_NEAR(car(n).at.x, isUpper(n) ? -320 : 1470, 0.01) << n;
    EXPECT_TRUE(player.sees("aripollution_Bus.png"));
    EXPECT_FALSE(player.sees("hand.png"));
}

TEST_F(Air, GrassTakes245MovesAndStaysBrightAndPlantsWaitForIt) {
    playUntilOffered(kCan);
    const auto green = [&] { return Player::colourAt(player.screenshot(), {900, 40}).green; };
    const int dry = green();
    player.down(player.see(kCan).at);
    for (int moves = 1; moves <= 245; ++moves) {
        // Checked before each move, so the sparkle may not come after 244 moves or fewer, and the
        // check below the loop wants it after 245.
        ASSERT_FALSE(player.heard(kSparkle));
        // The x offset alternates between 1 and 0, so each move really changes the finger's
        // position.
        player.move(kFirstPlant + kCanHandle + Point{moves % 2 * 1.0, -30});
        if (moves == 128) {
            // About halfway, the grass may be at most 9 levels of green darker than when dry.
            EXPECT_GT(green(), dry - 10);
        }
    }
    EXPECT_TRUE(player.heard(kSparkle));
    // All this water fell close to the first plant, yet three plants still show their first
    // picture.
    EXPECT_EQ(player.look("aripollution_plant1.png").size(), 3U);
}

TEST_F(Air, PlantsGrowInTurnAndOnlyUnderTheWater) {
    playUntilOffered("aripollution_Grass2.png");
    const auto pour = [&](Point finger, double seconds) {
        player.wait(0.3);
        player.down(player.see(kCan).at);
        player.wait(0.1);
        player.move(finger);
        player.wait(seconds);
        EXPECT_THAT(player.loopsPlaying(), ElementsAre("shower.mp3"));
        player.up();
        EXPECT_THAT(player.loopsPlaying(), IsEmpty());
    };
    // Water on the second plant has no effect while the first one has not grown.
    pour(kSecondPlant + kCanHandle, 2);
    EXPECT_EQ(player.look("aripollution_plant1.png").size(), 3U);
    pour(kFirstPlant + kCanHandle, 0.8);

    player.wait(0.3);
    player.down(player.see(kCan).at);
    // Two seconds of holding the can where it was picked up must not count as watering: the plant
    // stays at the picture that the first 0.8 seconds brought.
    player.wait(2);
    player.up();
    EXPECT_THAT(player.see("aripollution_plant3.png").at, IsAt(kFirstPlant.x, kFirstPlant.y));

    pour(kFirstPlant + kCanHandle, 0.8);
    EXPECT_TRUE(player.sees("aripollution_plant6.png"));
    EXPECT_EQ(player.heard(kSparkle), 1);
}

TEST_F(Air, LeftPitComesFirstAndTakesSevenStrokesToDigAndFourToFill) {
    playUntilOffered(kShovel);
    player.down(player.see(kShovel).at);
    // The condition is never true, so only the last argument ends this rubbing. The right pit is
    // not yet due, and dust from it would spoil the count of seven below.
    player.rub(
        kRightPit + kShovelHandle, [] { return false; }, 1);
    const double start = player.time();
    player.rub(kLeftPit + kShovelHandle, [&] { return player.heard(kSparkle) > 0; });
    player.up();
    EXPECT_EQ(player.count(Event::Kind::Particles, "dust.plist"), 7);
    // Seven strokes have six gaps of half a second between them, 3 seconds in all.
    EXPECT_NEAR(player.time() - start, 6 * 0.5, 0.15);
    EXPECT_THAT(player.see("aripollution_solipit6.png").at, IsAt(75, 118.35));

    player.wait(0.3);
    // The sapling is refused at the right pit as well, since the left one comes first.
    player.drag(player.see(kSapling).at, kRightPit + Point{0, 80});
    player.wait(0.3);
    EXPECT_FALSE(player.sees("aripollution_Tree1.png"));

    // Also forgets the seven strokes of digging, so the four counted below are those of filling.
    playUntilOffered(kShovel);
    playUntil([&] { return player.seesLit(kCan); });
    EXPECT_EQ(player.count(Event::Kind::Particles, "dust.plist"), 4);
    EXPECT_FALSE(player.sees("aripollution_Soil.png"));
}

TEST_F(Air, ShovelPickedUpInMidStrokeIsUprightAndItsNextStrokeHidesTheMarker) {
    playUntilOffered(kShovel);
    const Point thumb = player.see(kShovel).at;
    player.down(thumb);
    player.move(kLeftPit + kShovelHandle);
    player.up();
    // Strokes come half a second apart, as the test above measures, so after a quarter the shovel
    // is still swinging.
    player.wait(0.25);
    player.down(thumb);
    EXPECT_EQ(player.see("aripollution_shovel_Use.png").rotation, 0);
    EXPECT_TRUE(player.sees("putHint.png"));
    player.move(kLeftPit + kShovelHandle);
    EXPECT_FALSE(player.sees("putHint.png"));
}

TEST_F(Air, EachLineIsSpokenOnceAndTheEndFollowsTheSecondTree) {
    Walkthrough::of(4).finish(player);
    for (int line = 1; line <= 8; ++line) EXPECT_EQ(player.heard(numbered("Step_4_%d.mp3", line)), 1) << line;
    const double grown = player.timeOf(Event::Kind::Sound, kSparkle);
    // The fanfare follows the sparkle by 0.4 + 0.9 = 1.3 seconds, give or take two frames.
    EXPECT_NEAR(player.timeOf(Event::Kind::Sound, Walkthrough::kFanfare) - grown, 0.4 + 0.9, kTwoFrames);
    EXPECT_FALSE(player.sees("aripollution_ToolPanel.png"));
    EXPECT_FALSE(player.sees(kCan));
}

}  // namespace
}  // namespace play
