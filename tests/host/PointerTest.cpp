/*
 * Sends made-up SDL mouse events through a host::Pointer into a blank game and records what
 * reaches a layer on the overlay. The fixture turns window pixels into events, and the Touches
 * layer collects the points that come out, in design units with y upwards. A move or a release
 * also runs a frame of the game before the test looks at the result.
 */
#include "Pointer.h"

#include "Matchers.h"
#include "runtime/Services.h"

namespace play {
namespace {

using namespace engine;

constexpr Uint32 kMouse = 0;
// SDL gives this device number to mouse events that it makes out of touches.
constexpr Uint32 kFinger = SDL_TOUCH_MOUSEID;

struct Touches : Layer {
    Touches() { setTouchEnabled(true); }
    void touchBegan(Point point) override { began.push_back(point); }
    void touchMoved(Point point) override { moved.push_back(point); }
    void touchEnded(Point point) override { ended.push_back(point); }

    std::vector<Point> began, moved, ended;
};

struct Blank : Application {
    void onLaunch(Size) override { setDesignSize({1024, 768}); }
};

/// In a window of 1024x776: a design unit is one pixel wide and 0.75 high, and the bars are 100 pixels high.
class PointerTest : public testing::Test {
protected:
    // The members below are built before this body runs, so the window takes its size after the
    // game has launched.
    PointerTest() { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1024, 776); }

    static SDL_MouseButtonEvent button(int x, int y, Uint32 device, Uint8 which = SDL_BUTTON_LEFT) {
        // SDL calls the device field "which", so the parameter of that name goes into the button
        // field after it.
        return {0, 0, 0, device, which, 0, 0, 0, x, y};
    }

    void press(int x, int y, Uint32 device = kMouse) { pointer.press(button(x, y, device)); }

    void move(int x, int y, Uint32 device = kMouse) {
        pointer.move({0, 0, 0, device, 0, x, y, 0, 0});
        game.frame();
    }

    void release(int x, int y, Uint32 device = kMouse) {
        // Moving there first means that a release away from the last position also reports a move.
        move(x, y, device);
        pointer.release(button(x, y, device));
    }

    TemporaryFolder data;
    host::Playtest game{{data.path()}, std::make_unique<Blank>()};
    host::Pointer pointer{SDL_GL_GetCurrentWindow(), game.runtime()};
    // The stage owns the layer, so this reference holds as long as game does.
    Touches& touches = *game.runtime().stage().overlay().add(std::make_unique<Touches>());
};

TEST_F(PointerTest, AWobblyPressDoesNotMoveAtAll) {
    press(300, 250);
    move(305, 246);
    release(294, 253);
    // Pixel 250 has its middle at 250.5, which is 150.5 below the upper bar: 150.5 / 0.75 = 200.7
    // units down, and 768 - 200.7 = 567.3.
    EXPECT_THAT(touches.began, ElementsAre(IsAt(300.5, 567.3)));
    EXPECT_THAT(touches.moved, IsEmpty());
    EXPECT_EQ(touches.ended, touches.began);
}

TEST_F(PointerTest, ADragIsFollowedEvenBackToItsStartAndKeptInsideTheScreen) {
    press(300, 250);
    move(320, 250);
    // Two pixels from the start would pass for a wobble, but the press has already become a drag.
    move(302, 250);
    release(-50, 20);
    EXPECT_THAT(touches.moved, ElementsAre(IsAt(320.5, 567.3), IsAt(302.5, 567.3), IsAt(0, 768)));
    EXPECT_THAT(touches.ended, ElementsAre(IsAt(0, 768)));
}

TEST_F(PointerTest, IgnoresTheBarsOtherButtonsAndASecondDevice) {
    // Row 90 lies in the upper bar, so the press does not count even though its release is inside
    // the picture.
    press(300, 90);
    release(300, 250);
    pointer.press(button(300, 250, kMouse, SDL_BUTTON_RIGHT));
    EXPECT_THAT(touches.began, IsEmpty());

    press(300, 250, kFinger);
    press(600, 400);
    release(700, 400);
    pointer.release(button(300, 250, kFinger, SDL_BUTTON_RIGHT));
    EXPECT_EQ(touches.began.size(), 1);
    EXPECT_THAT(touches.moved, IsEmpty());
    EXPECT_THAT(touches.ended, IsEmpty());

    // Ends the finger's touch where it began, so the release that follows finds nothing to end and
    // adds no second point.
    pointer.lift();
    release(500, 500, kFinger);
    EXPECT_EQ(touches.ended, touches.began);
}

}  // namespace
}  // namespace play
