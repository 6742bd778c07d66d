/*
 * Runs the scrolling level map and leads from it to a level or back to the title. A touch on the
 * map either drags it or, if it ends exactly where it began, picks the place or sign under it.
 * Both ways out by touch set levelTarget first, and MoveToNext reads it after a short animation.
 * The globals isMainScreen and level_X carry the map's state from one visit to the next.
 */
#include "LevelScreen.h"

#include "HostHelper.h"
#include "MainScreen_1.h"
#include "MapScenery.h"

namespace game {
namespace {

// One past the last level, so 9 can't be mistaken for a level number from 1 to 8.
constexpr int kTitleTarget = kLevelCount + 1;
constexpr int kUnlocked = 5;
constexpr double kLeastScroll = -370;
constexpr double kMostScroll = 371;

struct Sign {
    const char* picture;
    Point at;
    Point badge;
    int z;
};

constexpr Sign kSigns[kLevelCount] = {
    {"level_Road_Cleaning.png", {-89.38, 254.54}, {-74.95, 222.2}, 0},
    {"level_School_Cleaning.png", {175.31, 591.52}, {202.12, 550.42}, 0},
    {"level_Water_Cleaning.png", {400, 308}, {373.65, 284.13}, 3},
    {"level_Air_Cleaning_bord.png", {393.21, 502.19}, {431.05, 475.76}, 3},
    {"level_Garbage_Sorting.png", {739.35, 80.42}, {678.88, 94.44}, 6},
    {"level_Compost_Making_Plant.png", {1199.96, 312.58}, {1237.41, 288.59}, 3},
    {"level_Pellets_Making_Plant.png", {1300, 458.25}, {1274.86, 441.8}, 0},
    {"level_Feul_Making_Plant.png", {1028.64, 637.49}, {1011.24, 613.49}, 0},
};

}  // namespace

LevelScreen::LevelScreen() {
    setBackKeyEnabled(true);
    setTouchEnabled(true);
    buildMap();
    home = addSprite("Home.png", {80, 700}, {.z = 5, .scale = kNarrow});
    alternateAdvertisement();
}

void LevelScreen::buildMap() {
    MapLayer = addLayer();
    // Coming back from a level restores the scroll that tapMap saved. Coming from the title plays
    // a tour of 4.2 seconds, during which the map isn't idle and takes no drag or tap.
    if (isMainScreen) {
        MapLayer->place({level_X, 0});
    } else {
        MapLayer->run(wait(0.2), moveTo({-kMostScroll, 0}, 2), moveTo({kMostScroll, 0}, 2));
    }
    MapLayer->addSprite("level_BG.png", kCentre);
    LevelPicture = buildTown(*MapLayer);
    for (int level = 1; level <= kLevelCount; ++level) buildSign(level);
    buildCar(*MapLayer);
}

void LevelScreen::buildSign(int level) {
    const Sign& layout = kSigns[level - 1];
    const bool unlocked = store().get(UnlockKey(level));
    const Look standing{.z = layout.z, .anchor = {0.5, 0}};

    Sprite* sign = LevelSign[level - 1] = MapLayer->addSprite(layout.picture, layout.at, standing);
    if (unlocked) sign->setTag(kUnlocked);
    // From the title the signs start at nothing and pop up one by one, level 1 after 1 second and
    // level 8 after 4.5.
    if (!isMainScreen) sign->setScale(0);
    sign->run(wait(0.5 + 0.5 * level), scaleTo({1.2, 1.1}, 0.5), scaleTo(1, 0.3),
              forever(rotateTo(5, 1), rotateTo(0, 1)));

    Sprite* LockBadge = MapLayer->addSprite(unlocked ? "level_Unlock.png" : "levelLock.png", layout.badge, standing);
    LockBadge->addLabel(std::to_string(level), {"BRITANIC.ttf", 25, unlocked ? kWhite : kBlack},
                        LockBadge->size().centre() + Point{5, 10});
}

void LevelScreen::alternateAdvertisement() {
    // The stored flag flips at each visit, so the ad comes at every second one.
    const bool due = store().get("LevelScreenAd");
    store().set("LevelScreenAd", !due);
    if (due) HostHelper::showFullScreenAd();
}

void LevelScreen::touchBegan(Point touch) {
    if (home->contains(touch)) pressHome();
    if (!MapLayer->isIdle()) return;
    beganPoint = dragPoint = touch;
    isDragging = true;
}

void LevelScreen::touchMoved(Point touch) {
    if (!isDragging) return;
    // Moves by the step since the last touch, then clamps: from 360, a step of 20 gives 371, not
    // 380.
    MapLayer->place({std::clamp(MapLayer->position().x + touch.x - dragPoint.x, kLeastScroll, kMostScroll), 0});
    dragPoint = touch;
}

void LevelScreen::touchEnded(Point touch) {
    // Places and signs are children of the map, so the touch is first converted to the map's own
    // coordinates.
    if (touch == beganPoint && MapLayer->isIdle()) tapMap(pointIn(*MapLayer, touch));
    isDragging = false;
}

void LevelScreen::backKeyPressed() {
    soundBackKey();
    replaceScene(MainScreen_1::scene);
}

void LevelScreen::pressHome() {
    levelTarget = kTitleTarget;
    setTouchEnabled(false);
    playEffect("tap.mp3");
    home->run(dip(0.6, {0.8, 1}), call(this, &LevelScreen::MoveToNext));
}

void LevelScreen::tapMap(Point mapPoint) {
    level_X = MapLayer->position().x;
    for (int i = 0; i < kLevelCount; ++i) {
        const bool hit = LevelPicture[i]->contains(mapPoint) || LevelSign[i]->contains(mapPoint);
        // A locked sign doesn't end the search, so an unlocked level that overlaps it can still be
        // hit.
        if (hit && LevelSign[i]->tag() == kUnlocked) return choose(i + 1);
    }
}

void LevelScreen::choose(int level) {
    if (level == kLevelCount) setTouchEnabled(false);
    playEffect("object_tap_sparkle.mp3");
    MapLayer->addParticles("complet.plist", LevelPicture[level - 1]->position(), /*z*/ 80);
    levelTarget = level;
    once(1, &LevelScreen::MoveToNext);
}

void LevelScreen::MoveToNext() {
    isMainScreen = true;
    if (levelTarget == kTitleTarget) return replaceScene(MainScreen_1::scene);
    replaceScene([level = levelTarget] { return firstSceneOf(level); });
}

}  // namespace game
