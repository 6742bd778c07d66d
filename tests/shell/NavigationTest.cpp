/*
 * Tests the way through the splash, the title and the map, including what leaving a level does to
 * the map. Each test starts a fresh Player and checks the scene reached, the sounds heard and the
 * requests sent to the host. Two helpers turn positions on the screen into the map's own units, in
 * which its scroll limits are given.
 */
#include "Matchers.h"

namespace play {
namespace {

using Kind = Event::Kind;

/// Of the map, in its own units.
double scrollOf(Player& player) {
    // One map unit is 0.75 of a screen unit: at the limit of 371 the background stands at x
    // 1006.67.
    return (player.see("level_BG.png").at.x - 512) * 0.75;
}

/// All that the map shows between its scroll limits, 371 and -370, placed where the player sees the map now.
Rect reachOf(Player& player) {
    // Turns a map position into a screen one. At scroll 371 the map's left limit, -371, comes out
    // at -170.67, the left edge of the view.
    const auto seen = [scroll = scrollOf(player)](double x) { return 512 + (x + scroll - 512) / 0.75; };
    return {seen(-371), Player::view().bottom, seen(1024 + 370), Player::view().top};
}

TEST(Splash, IgnoresInputAndStandsStillInTheBackground) {
    Player player;
    player.tap(Point{657, 389});
    player.back();
    player.game().pause();
    player.wait(5);
    player.game().resume();
    player.goToMap();
    // Five seconds in the background must not bring the title nearer, nor may the early tap.
    EXPECT_NEAR(player.timeOf(Kind::Scene, "MainScreen_1"), 1.5, 1e-6);
    EXPECT_EQ(player.heard("tap.mp3"), 1);
    EXPECT_EQ(player.count(Kind::Music, "bg.mp3"), 1);
    EXPECT_TRUE(player.stored("Level1"));
}

TEST(Title, AsksTheHostOncePerAcceptedPress) {
    Player player;
    player.wait(2);
    player.tap("More.png");
    // Follows the first tap at once and is not accepted, so three taps make two requests; each of
    // the two back presses makes its own.
    player.tap("More.png");
    player.wait(1);
    player.tap("More.png");
    player.back();
    player.back();
    player.wait(1);
    EXPECT_EQ(player.count(Kind::Host, "moreApps"), 2);
    EXPECT_EQ(player.count(Kind::Host, "showExitDialog"), 2);
    EXPECT_EQ(player.scene(), "MainScreen_1");
}

TEST(Map, TakesNoTapDuringItsPanButGoesHome) {
    Player player;
    player.wait(2);
    player.tap("Play.png");
    player.wait(0.6);
    // The map is still panning, so the sign must not answer, although Home does after the same pan
    // began.
    player.tap("level_Road.png");
    player.wait(1.5);
    EXPECT_FALSE(player.heard("object_tap_sparkle.mp3"));
    player.tap("Home.png");
    player.wait(0.5);
    EXPECT_EQ(player.scene(), "MainScreen_1");
}

TEST(Map, ScrollsWithinItsLimitsAndADragOpensNothing) {
    Player player;
    player.goToMap();
    const Point road = player.see("level_Road.png").centre();
    // Already at the limit, the map cannot follow this short drag, and it must not count as a tap
    // either.
    player.drag(road, road + Point{2, 0});
    EXPECT_NEAR(scrollOf(player), 371, 0.01);
    // A drag of 1200 is 900 map units, more than the 741 between the limits, so the map must stop
    // at the far one.
    player.drag({1100, 300}, {-100, 300});
    EXPECT_NEAR(scrollOf(player), -370, 0.01);
    player.wait(2);
    EXPECT_EQ(player.scene(), "LevelScreen");
}

TEST(Map, KeepsEverySignWhollyOnTheScreenWhileItBumpsAndSways) {
    constexpr const char* kSigns[] = {"level_Road_Cleaning.png",        "level_School_Cleaning.png",
                                      "level_Water_Cleaning.png",       "level_Air_Cleaning_bord.png",
                                      "level_Garbage_Sorting.png",      "level_Compost_Making_Plant.png",
                                      "level_Pellets_Making_Plant.png", "level_Feul_Making_Plant.png"};
    std::map<std::string, int> framesOut;
    int framesSeen = 0;
    Player player;
    // Set before the map opens, so that its first frames are checked too.
    player.onFrame = [&] {
        if (player.scene() != "LevelScreen") return;
        ++framesSeen;
        // Adding even a zero creates the sign's entry, so each sign appears in the final check.
        for (const char* sign : kSigns) framesOut[sign] += !reachOf(player).contains(player.look(sign).at(0).box);
    };
    player.goToMap();
    player.wait(3.5);
    // The last sign pops up 4.5 s after the map is built, and has swayed once 2.8 s later.
    EXPECT_GT(framesSeen, (4.5 + 2.8) * 60);
    EXPECT_THAT(framesOut, testing::Each(testing::Pair(testing::_, 0)));
}

TEST(Map, OpensEachLevelByItsOwnKeyAndTheLastTapWins) {
    Player player;
    // Level 3 is opened while level 2 stays locked, to show that each looks at its own key.
    player.game().runtime().store().set("Level3", true);
    player.goToMap();
    player.tapLevel(2);
    EXPECT_FALSE(player.heard("object_tap_sparkle.mp3"));
    EXPECT_EQ(player.look("level_Unlock.png").size(), 2U);

    player.tap("level_Water_Cleaning.png");
    const double firstTap = player.time();
    player.wait(0.5);
    player.tap("level_Road_Cleaning.png");
    player.wait(1);
    EXPECT_EQ(player.heard("object_tap_sparkle.mp3"), 2);
    // The second tap changes which level opens but not when: still one second after the first.
    EXPECT_NEAR(player.timeOf(Kind::Scene, "RoadClean") - firstTap, 1, kTwoFrames);
}

TEST(Map, ComesBackWhereItWasLeftAndAsksForAnAdvertisementEverySecondTime) {
    Player player;
    player.goToMap();
    // Moves the map by 200 * 0.75 = 150 units, to 221.
    player.drag({600, 40}, {400, 40});
    for (int visit = 2; visit <= 4; ++visit) {
        player.tap("level_Road.png");
        player.wait(1.5);
        player.back();
        EXPECT_NEAR(scrollOf(player), 371 - 150, 0.01);
        EXPECT_TRUE(player.sees("level_Road_Cleaning.png"));
        // goToMap was the first visit, so visits 2, 3 and 4 expect 1, 1 and 2 advertisements in
        // all.
        EXPECT_EQ(player.count(Kind::Host, "showFullAd"), visit / 2);
    }
    player.back();
    player.tap("Play.png");
    player.wait(0.55);
    // Coming in from the title does not use the kept place.
    EXPECT_NEAR(scrollOf(player), 0, 0.01);
}

}  // namespace
}  // namespace play
