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

int difference(Colour a, Colour b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

class RealWindow : public testing::Test {
protected:
    explicit RealWindow(int width = 1366, int height = 768) : display(width, height) {}

    void SetUp() override { ASSERT_TRUE(comesToShow(kPlay)) << game.errors(); }

    std::string pointAt(Point point) const {
        const Point pixel = origin + point * zoom;
        return "mousemove " + std::to_string(std::lround(pixel.x)) + ' ' + std::to_string(std::lround(pixel.y)) + ' ';
    }

    void click(Point point) { display.xdotool(pointAt(point) + "click 1"); }
    void withWindow(const std::string& words) { display.xdotool("search --name Tidy.Town " + words); }
    void pressEscape() { withWindow("windowfocus --sync key --window 0 Escape"); }

    /// Whether nine in ten of the picture's opaque pixels are on the screen.
    bool shows(const Sight& sight) const {
        const Image picture = engine::loadImage(assets.find(sight.picture)).value();
        const Image screen = display.screenshot();
        int opaque = 0;
        int alike = 0;
        for (int row = 0; row < picture.height; ++row) {
            for (int column = 0; column < picture.width; ++column) {
                const Point offset = Point{column + 0.5, row + 0.5} - picture.size().centre();
                const Point pixel = origin + (sight.at + offset * sight.scale) * zoom;
                if (picture.at(column, row).alpha < 255 || !Rect::of(screen.size()).contains(pixel)) continue;
                ++opaque;
                alike += difference(picture.at(column, row), screen.at(pixel.x, pixel.y)) < 50;
            }
        }
        return alike > 0.9 * opaque;
    }

    bool comesToShow(const Sight& sight) const {
        return eventually([&] { return shows(sight); });
    }

    /// The game's thread sleeps through a third of a second, which it never does between frames.
    bool isResting() const {
        const std::string status = "/proc/" + std::to_string(game.id()) + "/status";
        const auto switches = [&] {
            const std::string text = engine::readFile(status).value();
            return text.substr(text.find("voluntary_ctxt_switches"));
        };
        const std::string before = switches();
        std::this_thread::sleep_for(std::chrono::milliseconds(333));
        return switches() == before;
    }

    engine::Assets assets{host::assetFolders(), {}};
    TemporaryFolder data;
    VirtualDisplay display;
    Process game{{"--chdir=/", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + data.path().string(),
                  display.variable(), program("tidytown")}};
    // Where the game's area is on the display.
    Point origin;
    double zoom = 1;
};

TEST_F(RealWindow, AnswersAClickAndTakesAWobblyPressForATap) {
    click(kPlay.at);
    ASSERT_TRUE(comesToShow(kHome));
    EXPECT_THAT(engine::readFile(data.path() / "tidytown/progress.txt").value_or(""), HasSubstr("=true"));

    // Again and again, since the map takes no tap until it has stopped panning.
    EXPECT_TRUE(eventually([&] {
        display.xdotool(pointAt(kRoadOnMap) + "mousedown 1 " + pointAt(kRoadOnMap + Point{4, -3}) + "mouseup 1");
        return shows(kCog);
    }));
    EXPECT_EQ(game.terminate(), 0) << game.errors();
}

TEST_F(RealWindow, LeavesOnlyByTheTickOfTheExitDialog) {
    pressEscape();
    ASSERT_TRUE(comesToShow(kStay));
    click(kStay.at);
    ASSERT_TRUE(comesToShow(kPlay));

    pressEscape();
    ASSERT_TRUE(comesToShow(kLeave));
    click(kLeave.at);
    EXPECT_EQ(game.finish(), 0) << game.errors();
}

TEST_F(RealWindow, RestsWhileMinimisedAndStillHearsSigterm) {
    withWindow("windowunmap --sync");
    ASSERT_TRUE(eventually([&] { return isResting(); }));
    withWindow("windowmap --sync");
    ASSERT_TRUE(comesToShow(kPlay));
    click(kMore.at);
    ASSERT_TRUE(comesToShow(kThanks));

    withWindow("windowunmap --sync");
    ASSERT_TRUE(eventually([&] { return isResting(); }));
    EXPECT_EQ(game.terminate(), 0) << game.errors();
}

class RealWindowOnASmallDisplay : public RealWindow {
protected:
    RealWindowOnASmallDisplay() : RealWindow(1024, 768) {
        origin = {0, 96};
        zoom = 0.75;
    }
};

TEST_F(RealWindowOnASmallDisplay, FitsAndKeepsItsShapeWhenResized) {
    withWindow("windowmove %1 0 0 windowsize %1 1024 480");
    origin = {85, 0};
    zoom = 0.625;
    ASSERT_TRUE(comesToShow(kPlay));
    const Image screen = display.screenshot();
    EXPECT_EQ(screen.at(80, 100), engine::kBlack);
    EXPECT_EQ(screen.at(944, 100), engine::kBlack);

    click(kMore.at);
    EXPECT_TRUE(comesToShow(kThanks));
}

}  // namespace
}  // namespace play
