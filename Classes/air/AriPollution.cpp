/*
 * Plays the level as a chain of steps driven by touches and timers. `stage` holds how far the
 * child has come and `toolState` the tool in the hand, and together they decide what a touch, a
 * hint or a frame of water does. Closing the solved filter puzzle arms the chimney filter, which
 * opens the cars to taps, and the last car stopped brings the can. Then come the grass, the plants
 * in order, the left pit and the right one, both worked through `pit()`, which follows `stage`.
 */
#include "AriPollution.h"

namespace game {
namespace {

constexpr InfoText kIntro[] = {
    {"Air pollution is the world’s deadliest environmental problem.",
     {.size = 37, .width = 400, .offset = {30, 20}, .start = 0.5, .hold = 4.9}},
    {"It kills 7 million people each year, or one in eight deaths globally.For that you have to stop industrial "
     "chemical air pollution.",
     {.size = 30, .width = 550, .offset = {20, 0}, .start = 5.8, .hold = 8}},
    {"Use public transportation and grow more and more tress.",
     {.size = 30, .width = 550, .offset = {20, 0}, .start = 14.4, .hold = 5}},
};

constexpr ToolLayout kTools[] = {
    {"aripollution_water_can_thumb.png", {984.28 + iphone5pos, 530}, "aripollution_water_can_Use.png", {0.9, 0.5}},
    {"aripollution_shovel_thumb.png", {983.31 + iphone5pos, 420}, "aripollution_shovel_Use.png", {0.6, 0.8}},
    {"aripollution_Plant_thumb.png", {980 + iphone5pos, 290}, "aripollution_Tree1.png"},
};

constexpr PlantingPit::Layout kLeftPit{
    .pit = {75, 118.35},
    .heap = {100.68, 146.32},
    .mound = {76.69, 125},
    .tree = {70.69, 230},
    .treeZ = 15,
    .marker = {73.77, 123.38},
    .dust = {100.68, 126.32},
    .dugSparkle = {70.69, 230},
};

constexpr PlantingPit::Layout kRightPit{
    .pit = {935, 118.35},
    .heap = {895.92, 147.29},
    .mound = {934.83, 130},
    .tree = {931.42, 230},
    .treeZ = 25,
    .marker = {934.83, 122.89},
    .dust = {935, 98.35},
    .dugSparkle = {935, 118.35},
};

constexpr Point kPlants[] = {{391.7, 150.29}, {552.05, 240.68}, {680.78, 149.32}};
constexpr Point kPlantHints[] = {{403.7, 150}, {553.5, 240}, {673.8, 153.26}};
constexpr Point kChimneyHint{386.68, 643.97};
constexpr Point kRoadHint{458.01, 401.92};
constexpr Point kGrass{505.51, 142.35};

constexpr Blend kBlendAdd{Blend::Factor::One, Blend::Factor::One};
constexpr double kCanTilt = 20;
constexpr int kLastOfTheDryGrass = 10;  ///< At this opacity the rest turns green at once.
constexpr int kPlantPictures = 6;
// A plant takes 6 * 15 = 90 ticks. Tick 15 sets picture 1, which it already shows, so the first
// visible change comes at tick 30.
constexpr int kTicksPerPicture = 15;

}  // namespace

AriPollution::AriPollution() {
    puzzle = FilterPuzzle::addTo(*this, /*z*/ 80);
    buildGrass();
    addSprite("aripollution_BG.png", kCentre, {.scale = kWide});
    buildFactory();
    buildPlants();
    traffic.build(*this);
    buildTools();
    hand = HintHand::addTo(*this, /*z*/ 100);
    DropTarget = addDropTarget(*this, {383.11, 697.88}, /*z*/ 100, /*secondsPerTurn*/ 1);
    buildPits();
    intro = IntroPopup::addTo(*this, kIntro, [this] { SetTouch(); });
}

void AriPollution::buildGrass() {
    dryGrass = addSprite("aripollution_Grass1.png", kGrass, {.scale = kWide});
    greenGrass = addSprite("aripollution_Grass2.png", kGrass, {.scale = kWide, .opacity = 0});
    // There is only black behind the two. Added together they stay as bright while one fades into the other.
    greenGrass->setBlend(kBlendAdd);
}

void AriPollution::buildFactory() {
    factorySmoke = addParticles("factry_smok.plist", {377.6, 670});
    addSprite("aripollution_Factory.png", {257.3, 604.58});
    if (isIphone5) addSprite("aripollution_Factory.png", {-80, 604.58})->setMirrored(true);
    chimneyFilter = addSprite("aripollution_Filter.png", {640.73, 640}, {.opacity = 0});
}

void AriPollution::buildPlants() {
    for (int i = 0; i < kPlantCount; ++i) plants[i] = addSprite("aripollution_plant1.png", kPlants[i]);
}

void AriPollution::buildTools() {
    ContactBox = addContactBox(*this);
    ContactBox->setScale(1.5);
    ContactBox->hide();  // It would show through the fading grass.
    tray.build(*this, "aripollution_ToolPanel.png", kTools, {.panel = 10, .thumbs = 20});
    // As a child of the can, the stream moves, tilts and mirrors with it.
    waterStream = tray.sprite(Tool::Can).addSprite("aripollution_water1.png", {-73.86, 80.18});
}

void AriPollution::buildPits() {
    leftPit.build(*this, kLeftPit);
    rightPit.build(*this, kRightPit);
}

void AriPollution::SetTouch() {
    run(wait(1.2), VoiceOver("Step_4_1.mp3", 2.8));
    once(1.2, &AriPollution::SetHand);
}

// Touches.

void AriPollution::touchBegan(Point touch) {
    puzzle->tryPick(touch);
    if (puzzle->awaitsClosing()) closePuzzle();
    // The filter fades in only after a delay, so the tap that closes the puzzle cannot stop a car
    // as well.
    if (isArmed(chimneyFilter) && traffic.tryStopCar(touch)) carStopped();
    if (const auto tool = tray.offeredAt(touch)) pickTool(*tool, touch);
}

void AriPollution::touchMoved(Point touch) {
    if (puzzle->drag(touch)) once(0.3, &AriPollution::PuzzolComplet);
    if (toolState != Tool::None) holdTool(touch);
    // Grass, shovel and sapling advance only on moves. Plants and trees are watered by the
    // Tree_Groth timer, so they grow under a resting finger too.
    switch (toolState) {
        case Tool::Can: return waterGrass();
        case Tool::Shovel: return useShovel();
        case Tool::Sapling: return plantSapling();
        case Tool::None: return;
    }
}

void AriPollution::touchEnded(Point touch) {
    intro->trySkip(touch);
    // At this stage the hand shows only to point at the chimney, so earlier taps do not open the
    // puzzle. openPuzzle moves `stage` on, so it opens once.
    if (stage == Stage::Chimney && hand->isShown() && DropTarget->contains(touch)) openPuzzle();
    puzzle->drop();
    if (toolState != Tool::None) releaseTool();
}

// The factory.

void AriPollution::openPuzzle() {
    stage = Stage::CleanUp;
    hand->dismiss();
    puzzle->open();
    stopAllEffects();
    puzzle->run(wait(0.5), VoiceOver("Step_4_2.mp3", 3.1));
}

void AriPollution::PuzzolComplet() {
    puzzle->addParticles("ToolComplet.plist", kCentre, /*z*/ 80);
    // A quick tap may have closed the view already.
    if (puzzle->awaitsClosing()) hand->pointAt(FilterPuzzle::kMiddle);
    std::exchange(factorySmoke, nullptr)->remove();
}

void AriPollution::closePuzzle() {
    playEffect("tap.mp3");
    puzzle->close();
    puzzle->run(wait(0.5), VoiceOver("Step_4_3.mp3", 2.62));
    // Cars can be tapped once this fade ends, at 0.2 + 0.2 = 0.4, just before the hand points at
    // the road at 0.5.
    chimneyFilter->run(wait(0.2), fadeTo(kArmed, 0.2));
    hand->dismiss();
    // The hand itself waits, so that a car stopped in the meantime calls the hint off.
    hand->run(wait(0.5), call([this] { hand->pointAt(kRoadHint); }));
}

// The cars.

void AriPollution::carStopped() {
    playEffect("tap.mp3");
    hand->dismiss();
    if (!traffic.isAllStopped()) return;
    StepSparkle(*this, {512, 400});
    traffic.makeWayForBus();
    run(wait(2.5), VoiceOver("Step_4_4.mp3", 3.11));
    tray.offer(Tool::Can, /*after*/ 6);
    tray.thumb(Tool::Can).run(wait(6), VoiceOver("Step_4_5.mp3", 2.98));
}

// The tools.

void AriPollution::pickTool(Tool tool, Point touch) {
    playEffect("tap.mp3");
    SetHand();
    toolState = tool;
    tray.sprite(tool).stopActions();
    // A shovel let go in mid-stroke may still be turned. This has to come before startPouring,
    // which gives the can its own tilt.
    tray.sprite(tool).setRotation(0);
    tray.take(tool, touch);
    if (tool == Tool::Can) startPouring();
    holdTool(touch);  // Or the can would go on watering wherever the last tool was let go.
}

void AriPollution::holdTool(Point touch) {
    tray.sprite(toolState).place(touch);
    ContactBox->place(touch + toContact());
}

/// From the finger to the working end of the tool that it holds.
Point AriPollution::toContact() const {
    switch (toolState) {
        // The can is mirrored at the right tree, so the offset changes sides: a finger at x = 600
        // waters at 980 there and at 300 elsewhere.
        case Tool::Can: return {stage == Stage::RightTree ? 380.0 : -300.0, -180};
        case Tool::Shovel: return {-50, -180};
        default: return {0, -80};
    }
}

void AriPollution::releaseTool() {
    stopPouring();
    DropTarget->hide();
    hand->dismiss();
    tray.putBack(std::exchange(toolState, Tool::None));
}

// Ends a tool's use while the finger is still down. With `toolState` at None, later moves do
// nothing with it and touchEnded does not put it back.
void AriPollution::retireTool() {
    stopPouring();
    tray.retire(std::exchange(toolState, Tool::None));
}

// What to do with the next tool is said at the first pit only.
void AriPollution::handOver(Tool next, const VoiceOver& line) {
    retireTool();
    tray.offer(next, /*after*/ 0.2);
    if (stage == Stage::LeftTree) tray.thumb(next).run(wait(0.2), line);
}

// The grass and the plants.

void AriPollution::startPouring() {
    const bool toTheRight = stage == Stage::RightTree;
    tray.sprite(Tool::Can).setScale({toTheRight ? -1.0 : 1.0, 1});
    tray.sprite(Tool::Can).setRotation(toTheRight ? kCanTilt : -kCanTilt);
    shower.start("shower.mp3");
    // The loop from the last pour would otherwise go on beside the new one.
    waterStream->stopActions();
    // The stream runs once through pictures 1 to 14, then repeats 10 to 14 while it flows.
    waterStream->run(animate(frames("aripollution_water%d.png", 1, 14), 0.1),
                     forever(animate(frames("aripollution_water%d.png", 10, 14), 0.1)));
    every(kFrameSeconds, &AriPollution::Tree_Groth, {.first = 0.1});
}

// `tickCount` stays as it is, so a half-grown plant goes on from there at the next pour.
void AriPollution::stopPouring() {
    shower.stop();
    cancel(&AriPollution::Tree_Groth);
}

void AriPollution::waterGrass() {
    if (dryGrass->opacity() == 0 || !tray.sprite(Tool::Can).meets(*dryGrass)) return;
    hand->dismiss();
    // One step for each move, and what one picture loses the other gains. From 255, the 245th move
    // reaches 10 and finishes the grass.
    dryGrass->setOpacity(dryGrass->opacity() - 1);
    greenGrass->setOpacity(greenGrass->opacity() + 1);
    if (dryGrass->opacity() > kLastOfTheDryGrass) return;
    StepSparkle(*this, kGrass);
    dryGrass->setOpacity(0);
    greenGrass->setOpacity(255);
    SetHand();
}

// Every frame while the can pours.
void AriPollution::Tree_Groth() {
    // After CleanUp the water goes to the current pit. Within it `grownPlants` stays below
    // `kPlantCount`, because finishPlant leaves the stage with the last plant, so the index below
    // is valid.
    if (stage != Stage::CleanUp) {
        if (pit().meets(*ContactBox)) waterTree();
    } else if (dryGrass->opacity() == 0 && ContactBox->meets(*plants[grownPlants])) {
        waterPlant();
    }
}

void AriPollution::waterPlant() {
    hand->dismiss();
    if (++tickCount % kTicksPerPicture != 0) return;
    const int growthStage = tickCount / kTicksPerPicture;
    plants[grownPlants]->setPicture(numbered("aripollution_plant%d.png", growthStage));
    if (growthStage == kPlantPictures) finishPlant();
}

void AriPollution::finishPlant() {
    StepSparkle(*this, kPlants[grownPlants]);
    tickCount = 0;
    if (++grownPlants < kPlantCount) return SetHand();
    // Set first, because handOver speaks its line only at this stage.
    stage = Stage::LeftTree;
    handOver(Tool::Shovel, VoiceOver("Step_4_6.mp3", 1));
}

// The trees.

void AriPollution::useShovel() {
    Sprite& shovel = tray.sprite(Tool::Shovel);
    // One stroke at a time: the shovel is idle again after 0.3 + 0.2 = 0.5 seconds, however fast
    // the finger moves.
    if (!shovel.isIdle() || !pit().meets(*ContactBox)) return;
    playEffect("tap.mp3");
    DropTarget->hide();
    shovel.run(rotateTo(20, 0.3), rotateTo(0, 0.2));
    pit().shovel();
    // handOver takes the shovel away, so each of these two states is met only on the stroke that
    // reaches it.
    if (pit().state() == PlantingPit::State::Dug) handOver(Tool::Sapling, VoiceOver("Step_4_7.mp3", 1.8));
    if (pit().state() == PlantingPit::State::Filled) handOver(Tool::Can, VoiceOver("Step_4_8.mp3", 1.92));
}

void AriPollution::plantSapling() {
    if (!pit().meets(*ContactBox)) return;
    DropTarget->hide();
    pit().plant();
    // The sapling now stands in the pit. Clearing the state keeps the next move from planting
    // again and touchEnded from putting the tool back.
    toolState = Tool::None;
    tray.sprite(Tool::Sapling).setScale(0);
    const double pause = stage == Stage::LeftTree ? 0.2 : 0.4;
    tray.dim(Tool::Sapling, pause);
    tray.offer(Tool::Shovel, pause);
}

void AriPollution::waterTree() {
    DropTarget->hide();
    pit().water();
    if (pit().state() != PlantingPit::State::Grown) return;
    retireTool();
    if (stage == Stage::LeftTree) {
        // From here `pit()` means the right pit, and the can pours mirrored.
        stage = Stage::RightTree;
        tray.offer(Tool::Shovel, /*after*/ 0.2);
    } else {
        stage = Stage::TreesGrown;
        once(0.4, &AriPollution::ToolComplet);
    }
}

// Comes twice: to clear the tray away, and then to end the level.
void AriPollution::ToolComplet() {
    if (stage == Stage::End) return frame.LevelComplet(*this, /*z*/ 10);
    for (const Tool tool : {Tool::Can, Tool::Shovel, Tool::Sapling}) tray.thumb(tool).run(scaleTo(0, 0.2));
    tray.panel().run(wait(0.2), moveTo({1400, tray.panel().position().y}, 0.6));
    stage = Stage::End;
    // The panel has finished moving by 0.2 + 0.6 = 0.8. The second call then finds `End` and
    // finishes the level.
    once(0.9, &AriPollution::ToolComplet);
}

// Hints.

void AriPollution::SetHand() {
    switch (stage) {
        case Stage::Chimney: return hand->pointAt(kChimneyHint);
        case Stage::CleanUp: return hintWatering();
        // At a pit the marker is shown instead of the hand. pickTool brings it up, and the first
        // use of the tool hides it.
        default: DropTarget->place(pit().marker()); return DropTarget->show();
    }
}

void AriPollution::hintWatering() {
    if (dryGrass->opacity() == 0) return hand->pointAt(kPlantHints[grownPlants]);
    // waterGrass counts moves, so the hint is a sweep across the grass and not a hand that points
    // at one spot.
    hand->demonstrate({.from = {52.21, 158.32}, .to = {950.88, 158.32}, .seconds = 2, .rest = 0});
}

}  // namespace game
