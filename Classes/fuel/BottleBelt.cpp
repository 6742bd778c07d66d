/*
 * Makes an endless belt from two wide tiles that take turns in view, with gears turning below.
 * `build` has to come first; `start` puts the tiles at known places and sets their loops going,
 * and `pause` and `resume` halt and continue those same actions.
 */
#include "BottleBelt.h"

#include "Cues.h"

namespace game {
namespace {

// The two tiles follow each other through these three places.
constexpr Point kTileLeft{-500 - iphone5pos, 251.62};
constexpr Point kTileMiddle{500, 251.62};
constexpr Point kTileRight{1500 + iphone5pos, 251.62};
// Both legs are 1000 + `iphone5pos` long, so one duration keeps the tiles at the same speed and
// distance.
constexpr double kTileSeconds = 6.41;

}  // namespace

void BottleBelt::build(Node& parent) {
    parent.addSprite("Plastic_Waste_roller_plate.png", {511.51, 247.65}, {.scale = kWide});
    beltTile1 = parent.addSprite("Plastic_Waste_roller_ani.png", kTileMiddle, {.scale = kWide});
    beltTile2 = parent.addSprite("Plastic_Waste_roller_ani.png", kTileLeft, {.scale = kWide});
    parent.addSprite("Plastic_Waste_roller_top.png", {511.03, 309.02}, {.scale = kWide});
    parent.addSprite("Plastic_Waste_roller_back.png", {511.51, 173.31}, {.scale = kWide});
    for (int i = 0; i < std::ssize(gear); ++i) {
        gear[i] = parent.addSprite("Plastic_Waste_roller_Gear.png", {25 - iphone5pos + 100 * i, 176.31});
    }
    parent.addSprite("Plastic_Waste_roller_Front.png", {511.03, 117.87}, {.z = 1, .scale = kWide});
}

void BottleBelt::start(double gearDelay) {
    const Action comeIn = moveTo(kTileMiddle, kTileSeconds);
    const Action goOut = sequence(moveTo(kTileRight, kTileSeconds), moveTo(kTileLeft));
    // Clears the loops of an earlier start, which would otherwise pull at the same sprites.
    beltTile1->stopActions();
    beltTile2->stopActions();
    // The loops are offset by one leg: while this tile goes out, the other comes in. The jump back
    // to the left takes no time, so they stay in step.
    beltTile1->run(moveTo(kTileMiddle), wait(1.1), call(this, &BottleBelt::rumble), forever(goOut, comeIn));
    beltTile2->run(moveTo(kTileLeft), wait(1.1), forever(comeIn, goOut));
    for (Sprite* wheel : gear) {
        wheel->stopActions();
        wheel->run(wait(gearDelay), spin(2));
    }
}

void BottleBelt::pause() {
    sound.stop();
    beltTile1->pause();
    beltTile2->pause();
    for (Sprite* wheel : gear) wheel->pause();
}

void BottleBelt::resume() {
    // `pause` stopped the sound for good, so it is started anew, while the actions go on from
    // where they were.
    rumble();
    beltTile1->resume();
    beltTile2->resume();
    for (Sprite* wheel : gear) wheel->resume();
}

}  // namespace game
