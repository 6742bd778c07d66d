/*
 * Builds the title menu in its constructor and starts endless actions that keep it moving without
 * further code. A tap on a button plays a short dip, and a timer then opens the level map or calls
 * the host. The back key asks the host for its exit dialog.
 */
#include "MainScreen_1.h"

#include "HostHelper.h"
#include "LevelScreen.h"
#include "Levels.h"

namespace game {
namespace {

constexpr Point kDust[] = {{806.59, 103.44},
                           {999.84 + iphone5pos, 207.69},
                           {1007.79 + iphone5pos, 110.41},
                           {945.37 + iphone5pos, 157.83},
                           {858.47, 167.32},
                           {775.62, 175.75},
                           {668.78, 105.87},
                           {774.16 + iphone5pos, 222.68}};

}  // namespace

MainScreen_1::MainScreen_1() {
    // Keeps level 1 open, so the map has at least one sign that can be chosen.
    store().set(UnlockKey(1), true);
    // Makes the level map play its opening tour instead of restoring the old scroll.
    isMainScreen = false;
    setBackKeyEnabled(true);
    setTouchEnabled(true);
    setScale(kNarrow);
    playEffect("title.mp3");

    addSprite("MainBg.png", kCentre, {.scale = kWide});
    buildButtons();
    buildBoy();
    buildLitter();
    buildTitle();
}

void MainScreen_1::buildButtons() {
    play = addSprite("Play.png", {657.27, 388.94});
    play->run(forever(rotateTo(30, 0.2), rotateTo(-30, 0.3), rotateTo(0, 0.3), wait(3)));
    more = addSprite("More.png", {986.71 + iphone5pos, 731.28});
    more->run(forever(wait(0.2), scaleTo(1, 0.5, backOut), wait(3), scaleTo(0.8, 0.5, backOut)));
}

void MainScreen_1::buildBoy() {
    Sprite* boy = addSprite("Boy.png", {262.49 - iphone5pos, 236.14});
    boy->run(forever(scaleTo(1, 2), scaleTo(0.98, 2)));
    boy->addSprite("Eyeclose.png", {229.9, 456.31})->run(forever(appear(), wait(0.5), vanish(), wait(2)));
}

void MainScreen_1::buildLitter() {
    addSprite("d_Close.png", {870.95 + iphone5pos, 260.62});
    // Picture numbers start at 1 and follow the order of kDust.
    for (int n = 1; const Point spot : kDust) addSprite(numbered("dust_%d.png", n++), spot);
}

void MainScreen_1::buildTitle() {
    // Drawn once, outside the loop, so the pauses can differ between visits but not between
    // bounces.
    const double before = 0.1 + randomBelow(2);
    const double after = 1 + randomBelow(3);
    const Action bounce = sequence(together(hop(20, 1.3, /*times*/ 2), scaleTo(0.8, 1.3)), scaleTo(1, 0.4));
    addSprite("title2.png", {440, 590.06})->run(forever(wait(before), bounce, wait(after)));
}

void MainScreen_1::touchBegan(Point touch) {
    // The endless pulse is one action and a press adds the dip as a second, so a new tap is
    // ignored until the dip ends after 0.4 seconds.
    const bool moreIsBeingPressed = more->actionCount() > 1;
    if (play->contains(touch)) {
        setTouchEnabled(false);
        playEffect("tap.mp3");
        play->run(dip());
        once(0.5, &MainScreen_1::go_play);
    } else if (more->contains(touch) && !moreIsBeingPressed) {
        playEffect("tap.mp3");
        more->run(dip());
        once(0.5, &MainScreen_1::go_more);
    }
}

void MainScreen_1::backKeyPressed() {
    soundBackKey();
    GameApp::ExitPopUp();
}

void MainScreen_1::go_play() {
    replaceScene(LevelScreen::scene);
}

void MainScreen_1::go_more() {
    HostHelper::MoreApps();
}

}  // namespace game
