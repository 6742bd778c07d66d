// build/tidytown on a display of its own, worked with a real pointer and watched through its pixels.

#include <thread>

#include "AssetFolders.h"
#include "Matchers.h"
#include "VirtualDisplay.h"
#include "storage/Files.h"

namespace play {
namespace {

using engine::Colour;
using engine::Image;
using testing::HasSubstr;

/// A picture, with its middle in the pixels of a 1366x768 window.
struct Sight {
    const char* picture;
    Point at;
    // Size on the screen relative to the picture's file, before the window's own zoom.
    double scale = 1;
};

constexpr Sight kPlay{"Play.png", {828, 379}};
constexpr Sight kMore{"More.png", {1328, 37}};
constexpr Sight kHome{"Home.png", {107, 68}};
constexpr Sight kCog{"Setting.png", {83, 74}, 0.8};
constexpr Sight kLeave{"dialog_yes.png", {573, 624}};
constexpr Sight kStay{"dialog_no.png", {793, 624}};
constexpr Sight kThanks{"dialog_more.png", {683, 366}};
constexpr Point kRoadOnMap{450, 480};
constexpr Point kSchoolOnMap{560, 190};

int difference(Colour a, Colour b) {
    // The largest difference in one channel, from 0 to 255: {10, 20, 30} and {15, 0, 30} differ by
    // 20. Alpha is not compared.
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Runs the game on a virtual display, works it through xdotool and finds out what it does from
// screenshots, its store and its process. Places are given in the pixels of a 1366x768 window, and
// origin and zoom turn them into pixels of the display.
class RealWindow : public testing::Test {
protected:
    explicit RealWindow(int width = 1366, int height = 768) : display(width, height) {}

    // Runs after the constructors, so a derived fixture has already set origin and zoom when the
    // title is looked for.
    void SetUp() override { ASSERT_TRUE(comesToShow(kPlay)) << game->errors(); }

    // Ends in a space so that more xdotool words can follow. With origin {0, 96} and zoom 0.75,
    // {828, 379} becomes "mousemove 621 380 ".
    std::string pointAt(Point point) const {
        const Point pixel = origin + point * zoom;
        return "mousemove " + std::to_string(std::lround(pixel.x)) + ' ' + std::to_string(std::lround(pixel.y)) + ' ';
    }

    void click(Point point) { display.xdotool(pointAt(point) + "click 1"); }
    // The name is a pattern, in which the dot matches the space of the title without splitting the
    // word. The commands that follow act on the window found.
    void withWindow(const std::string& words) { display.xdotool("search --name Tidy.Town " + words); }
    // Window 0 makes xdotool press the key as a keyboard would. Otherwise it would send an event
    // to the window found, and programs may ignore such events.
    void pressEscape() { withWindow("windowfocus --sync key --window 0 Escape"); }

    /// Whether nine in ten of the picture's opaque pixels are on the screen.
    bool shows(const Sight& sight) const {
        const Image picture = engine::loadImage(assets.find(sight.picture)).value();
        const Image screen = display.screenshot();
        int opaque = 0;
        int alike = 0;
        for (int row = 0; row < picture.height; ++row) {
            for (int column = 0; column < picture.width; ++column) {
                // Half a pixel is added to measure from the middle of each pixel, like the centre
                // it is compared with.
                const Point offset = Point{column + 0.5, row + 0.5} - picture.size().centre();
                const Point pixel = origin + (sight.at + offset * sight.scale) * zoom;
                // A translucent pixel mixes with whatever is behind it, and one outside the screen
                // cannot be read, so neither is counted.
                if (picture.at(column, row).alpha < 255 || !Rect::of(screen.size()).contains(pixel)) continue;
                ++opaque;
                // The tolerance of 50 leaves room for the blending of neighbouring pixels when the
                // picture is scaled.
                alike += difference(picture.at(column, row), screen.at(pixel.x, pixel.y)) < 50;
            }
        }
        // If no pixel could be counted this is 0 > 0, so the picture does not pass as shown.
        return alike > 0.9 * opaque;
    }

    bool comesToShow(const Sight& sight) const {
        return eventually([&] { return shows(sight); });
    }

    /// From the title. Again and again, with a hand that wobbles, since the map takes no tap until it has stopped
    /// panning.
    bool opensLevelAt(Point place) {
        if (!comesToShow(kPlay)) return false;
        click(kPlay.at);
        return comesToShow(kHome) && eventually([&] {
                   // The pointer moves four pixels across and three up between press and release,
                   // so each try is also a wobbly tap.
                   display.xdotool(pointAt(place) + "mousedown 1 " + pointAt(place + Point{4, -3}) + "mouseup 1");
                   return shows(kCog);
               });
    }

    // Before the game has written its store this is empty rather than an error.
    std::string progress() const { return engine::readFile(data.path() / "tidytown/progress.txt").value_or(""); }

    /// The game's thread sleeps through a third of a second, which it never does between frames.
    bool isResting() const {
        const std::string status = "/proc/" + std::to_string(game->id()) + "/status";
        const auto switches = [&] {
            const std::string text = engine::readFile(status).value();
            // Takes the rest of the file from the first match, which holds both the voluntary and
            // the other switches. They stand still while the thread sleeps.
            return text.substr(text.find("voluntary_ctxt_switches"));
        };
        const std::string before = switches();
        std::this_thread::sleep_for(std::chrono::milliseconds(333));
        return switches() == before;
    }

    engine::Assets assets{host::assetFolders(), {}};
    TemporaryFolder data;
    VirtualDisplay display;
    // Kept so that a test can start the game again with the same data and display. It uses both,
    // so it must stay below them.
    const Words command{
        "--chdir=/",        "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + data.path().string(),
        display.variable(), program("tidytown")};
    // Optional so that it can be replaced. It is declared after the display and the data, and so
    // ends before they go.
    std::optional<Process> game{command};
    // Where the game's area is on the display.
    Point origin;
    double zoom = 1;
};

TEST_F(RealWindow, AnswersAClickAndTakesAWobblyPressForATap) {
    EXPECT_TRUE(opensLevelAt(kRoadOnMap));
    EXPECT_THAT(progress(), HasSubstr("Level1=true"));
    EXPECT_EQ(game->terminate(), 0) << game->errors();
}

TEST_F(RealWindow, LeavesOnlyByTheTickOfTheExitDialog) {
    pressEscape();
    ASSERT_TRUE(comesToShow(kStay));
    click(kStay.at);
    ASSERT_TRUE(comesToShow(kPlay));

    pressEscape();
    ASSERT_TRUE(comesToShow(kLeave));
    click(kLeave.at);
    // Nothing but the click asks the game to end here, so finish() waits for it to leave by
    // itself.
    EXPECT_EQ(game->finish(), 0) << game->errors();
}

TEST_F(RealWindow, RestsWhileMinimisedAndStillHearsSigterm) {
    withWindow("windowunmap --sync");
    // Tried repeatedly, since the game may need a moment to notice that its window is gone.
    ASSERT_TRUE(eventually([&] { return isResting(); }));
    withWindow("windowmap --sync");
    ASSERT_TRUE(comesToShow(kPlay));
    click(kMore.at);
    ASSERT_TRUE(comesToShow(kThanks));

    withWindow("windowunmap --sync");
    ASSERT_TRUE(eventually([&] { return isResting(); }));
    // The signal has to wake a game that is asleep, not one that looks for it between frames.
    EXPECT_EQ(game->terminate(), 0) << game->errors();
}

/// Plays the road by what pulses in the tray. A gesture that a busy machine has swallowed is simply made again.
class RoadInARealWindow : public RealWindow {
protected:
    // In the level's units.
    static constexpr Point kBroom{1154, 575};
    static constexpr Point kSpray{1153, 468};
    static constexpr Point kSoil{1150, 374};
    static constexpr Point kTar{1144, 302};
    static constexpr Point kPaint{1146, 207};
    static constexpr Point kPile{222, 345};
    static constexpr Point kLeftHole{385, 410};
    static constexpr Point kRightHole{804, 321};

    // Levels count y upwards, and their x = 0 lies 171 pixels from the left edge: {1154, 575}
    // becomes {1325, 193}.
    static Point pixelOf(Point point) { return {point.x + 171, 768 - point.y}; }

    // One press through all the points, with 0.05 seconds at each so that the game can see the
    // pointer there. A single point makes a tap.
    void stroke(const std::vector<Point>& points) {
        std::string words = pointAt(pixelOf(points.front())) + "mousedown 1 ";
        for (const Point point : points) words += pointAt(pixelOf(point)) + "sleep 0.05 ";
        display.xdotool(words + "mouseup 1");
    }

    // Compares a row of 61 pixels through each thumb in two screenshots, and returns the first
    // thumb that changed. It reads the display directly, so it needs origin {0, 0} and zoom 1.
    std::optional<Point> pulsingThumb() const {
        const Image before = display.screenshot();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const Image after = display.screenshot();
        for (const Point thumb : {kBroom, kSpray, kSoil, kTar, kPaint}) {
            const auto [x, y] = pixelOf(thumb);
            for (int dx = -30; dx <= 30; ++dx) {
                if (difference(before.at(x + dx, y), after.at(x + dx, y)) > 20) return thumb;
            }
        }
        return std::nullopt;
    }

    void sweep() {
        constexpr Point kToHandle{140, 240};
        constexpr Point kLitter[] = {{594, 389}, {639, 208}, {807, 399}, {59, 448},  {279, 426}, {777, 133}, {323, 138},
                                     {487, 171}, {836, 221}, {201, 240}, {187, 141}, {690, 376}, {599, 126}, {506, 394},
                                     {310, 287}, {459, 323}, {443, 247}, {448, 478}, {491, 524}, {309, 478}};
        std::vector<Point> way{kBroom};
        // The pointer stays 140 to the right of and 240 above the place being swept. For {594,
        // 389} it goes to {734, 629} and then to {362, 585} over the pile, so 20 pieces make 41
        // points in one stroke.
        for (const Point piece : kLitter) way.insert(way.end(), {piece + kToHandle, kPile + kToHandle});
        stroke(way);
    }

    void spray() {
        std::vector<Point> way{kSpray};
        // Steps through x = 360, 390, 420 and 450 again and again, which takes six seconds at 0.05
        // a point.
        for (int i = 0; i < 120; ++i) way.push_back({360.0 + i % 4 * 30, 325});
        stroke(way);
    }

    void paint() {
        constexpr Point kStart{804, 150};
        std::vector<Point> way{{400, 340}, {731, 180}};
        // Thirteen evenly spaced points, with both ends included, so that the brush does not jump:
        // i = 6 gives {662, 396.5}.
        for (int i = 0; i <= 12; ++i) way.push_back(kStart + (Point{520, 643} - kStart) * (i / 12.0));
        stroke(way);
    }

    // Makes one round of gestures for whatever the level wants now. The caller repeats it, so a
    // gesture that comes too early or fails costs just another round.
    void playOn() {
        const std::optional<Point> thumb = pulsingThumb();
        if (thumb == kBroom) return sweep();
        if (thumb == kSpray) return spray();
        // The remaining three thumbs take the same gesture, one drag over both holes.
        if (thumb) return stroke({*thumb, kLeftHole, kRightHole});
        // The skip button, the pile and the brush are not in the tray.
        stroke({{1140, 694}});
        stroke({kPile, {-15, 540}});
        paint();
    }
};

TEST_F(RoadInARealWindow, UnlocksTheClassroomForTheNextStart) {
    ASSERT_TRUE(opensLevelAt(kRoadOnMap));
    while (progress().find("Level2=true") == std::string::npos && !game->hasEnded()) playOn();
    ASSERT_EQ(game->terminate(), 0) << game->errors();

    // The data folder is the same, so the classroom can open only if the unlocking was stored and
    // is read again. Replacing the value destroys the old process before the new one starts.
    game.emplace(command);
    EXPECT_TRUE(opensLevelAt(kSchoolOnMap));
}

class RealWindowOnASmallDisplay : public RealWindow {
protected:
    RealWindowOnASmallDisplay() : RealWindow(1024, 768) {
        // The width decides: 1024 / 1366 is about 0.75, the height becomes 576, and (768 - 576) /
        // 2 = 96 is left above and below.
        origin = {0, 96};
        zoom = 0.75;
    }
};

TEST_F(RealWindowOnASmallDisplay, FitsAndKeepsItsShapeWhenResized) {
    withWindow("windowmove %1 0 0 windowsize %1 1024 480");
    // Now the height decides: 480 / 768 = 0.625, the width becomes about 854, and (1024 - 854) / 2
    // = 85 is left on each side.
    origin = {85, 0};
    zoom = 0.625;
    ASSERT_TRUE(comesToShow(kPlay));
    const Image screen = display.screenshot();
    EXPECT_EQ(screen.at(80, 100), engine::kBlack);
    // The picture ends near 85 + 854 = 939, so 944 is in the right bar, as 80 is in the left one.
    EXPECT_EQ(screen.at(944, 100), engine::kBlack);

    click(kMore.at);
    EXPECT_TRUE(comesToShow(kThanks));
}

}  // namespace
}  // namespace play
