/*
 * Takes the child through three stages: dragging the pot to the hopper, cranking two handles on
 * the press, and moving on to the bagging line. `step` decides which hint comes next, and
 * `SetHand` also opens the next control, so the delayed calls to it drive the scene forward.
 * Pouring ends in `ToolComplet`, the first press stroke schedules the hint for the second handle,
 * and that handle brings up the next button. `holdsPot` is true only between picking the pot up
 * and releasing or pouring it.
 */
#include "PelletsMaking3.h"

#include <numeric>

#include "PelletFlow.h"
#include "PlantControls.h"

namespace game {
namespace {

constexpr Point kHopperMouth{470.98, 593.06};
constexpr PouringPot::Layout kPot{
    .home = {149.64, 164.32}, .shadow = {108.65, 109.36}, .ring = {298.65, 624.59}, .hopper = kHopperMouth, .z = 3};
constexpr HintHand::Drag kPotHint{{250, 130.35}, {496.92, 538.18}, 2, -55, 0, /*rest*/ 0};

/// The x of each nozzle.
constexpr double dropPoints[] = {422.67, 374.68, 404.67, 440.18, 476.01, 510.54, 538.43,
                                 571.99, 460.61, 496.6,  559.99, 526.43, 391.7,  362.68};
constexpr double kNozzleLevel = 330;

constexpr BaggingLine::Product kPellets{
    .bag = {"pallets_Back.png", "pallets_Front.png", "pallets_Close.png", "palletsfill_packet.png", /*fillLevel*/ 100},
    .outlet = {"pallets_anim_out%d.png", /*loopFrom*/ 4, /*last*/ 6},
    .heap = "pallets_hopper_full.png",
    .heapFoot = {225.36, 504.22},
    .wheelSpacing = 100,
    .beltTarget = {503.57, 186.28},
    .sealingX = 650,
    .targetZ = 10,
    .hintDelay = 1.5,
    .beltSoundDelay = 0.8,
    .sealVoice = {"Step_8_5.mp3", 1.85},
};

}  // namespace

PelletsMaking3::PelletsMaking3() {
    addSprite("common_bg2.png", kCentre, {.scale = kWide});
    pressLayer = addLayer();
    buildPress();
    buildPot();
    nextButton = NextButton::addTo(*this, /*z*/ 50, [this] { MoveToNext(); });
    hand = HintHand::addTo(*this, /*z*/ 600);
    buildBaggingLine();

    playEffect("Step_8_4.mp3");
    SetHand();
}

void PelletsMaking3::buildPress() {
    Layer& stage = *pressLayer;
    stage.addSprite("pellet_top_pot_Shadow.png", {478.6, 361.46});
    stage.addSprite("pellet_botum_pot_back.png", {491.09, 116.41});
    stage.addSprite("pellet_pipe.png", {470.66, 216.68});
    stage.addSprite("pellet_base.png", {472.12, 332.52}, {.z = 3});
    stage.addSprite("pellet_botum_pot_front.png", {491.09, 116.41}, {.z = 3});
    stage.addSprite("pellet_top_pot_back.png", {471.47, 486.22});
    topPotFill = stage.addSprite("pellet_top_pot_fill.png", kHopperMouth, {.opacity = 0});
    stage.addSprite("pellet_top_pot_front.png", {471.47, 486.22}, {.z = 3});
    handle1 = addHandle(stage, {478.12, 473.74}, /*z*/ 3);
    stage.addSprite("Pellet_side_pipe.png", {910.38, 138.86}, {.z = 3, .scale = {1.05, 1}});
    handle2 = addHandle(stage, {911.97, 130.35}, /*z*/ 3);
    // Starts as 0 to 13 and is only ever permuted, so each entry stays a valid index into
    // `dropPoints` and no nozzle appears twice.
    std::iota(shuffleIndex.begin(), shuffleIndex.end(), 0);
}

void PelletsMaking3::buildPot() {
    powderPot.build(*pressLayer, kPot);
    // A child of the pot, so it travels and tilts with it.
    powder = powderPot.sprite().addSprite("pellets_wood_Powder.png", {133.92, 167.88});
    pourStream =
        pressLayer->addSprite("pellet_puring_1.png", {325.23, 710.36}, {.z = 3, .anchor = {0.1, 0.9}, .scale = 0});
}

void PelletsMaking3::buildBaggingLine() {
    bagLayer = BaggingLine::addTo(*this, /*z*/ 3, kPellets, std::make_unique<PelletFlow>());
    bagLayer->addSprite("organic_topPipe.png", {517, 705});
    bagLayer->addSprite("pellet3_pipe.png", {1029.82, 703.8}, {.scale = {1.2, 1}});
    sealer = Sealer::addTo(*bagLayer, /*z*/ 5);
}

// Touches, until the bagging line takes them over.

void PelletsMaking3::touchBegan(Point touch) {
    if (powderPot.canBeTakenAt(touch)) pickPot();
}

void PelletsMaking3::touchMoved(Point touch) {
    if (holdsPot && powderPot.carryTo(touch)) pourPowder();
}

void PelletsMaking3::touchEnded(Point touch) {
    // From here on a late `SetHand` does nothing and the strokes make no sound.
    if (nextButton->tryTap(touch, NextButton::Sounds::Stop)) step = Step::Bagging;
    if (holdsPot) return releasePot();
    if (trips(handle1, touch)) return startPress();
    if (trips(handle2, touch)) return openSidePipe();
}

// The pot.

void PelletsMaking3::pickPot() {
    hand->dismiss();
    // A hint still pending from `releasePot` would otherwise appear in the middle of the drag.
    cancel(&PelletsMaking3::SetHand);
    holdsPot = true;
    powderPot.take();
}

void PelletsMaking3::releasePot() {
    if (powderPot.isOverHopper()) return pourPowder();
    holdsPot = false;
    powderPot.putBack();
    once(1.5, &PelletsMaking3::SetHand);
}

void PelletsMaking3::pourPowder() {
    // Ends the drag even if the finger is still down, so that later touch events neither move the
    // pot nor put it back.
    holdsPot = false;
    // The pot stays tipped until 9.2 s, which is when the two fades below end (1.2 + 8).
    // `ToolComplet` follows at 9.4 s, before the flight home.
    const Action tip = sequence(rotateTo(80, 0.2), wait(9), rotateTo(0, 0.2));
    powderPot.pour({288.65, 720}, sequence(tip, call(this, &PelletsMaking3::ToolComplet)), /*secondsHome*/ 0.2);
    pourStream->run(wait(1), scaleTo(1, 0.2), repeat(10, animate(frames("pellet_puring_%d.png", 1, 4), 0.2)), vanish());
    powder->run(wait(1.1), SoundAction("Pellet_Falling.mp3", 8.1));
    powder->run(wait(1.2), fadeTo(0, 8));
    topPotFill->run(wait(1.2), fadeTo(255, 8));
}

void PelletsMaking3::ToolComplet() {
    StepSparkle(*this, kHopperMouth);
    powderPot.sprite().setZ(4);
    step = Step::Handle1;
    once(1, &PelletsMaking3::SetHand);
}

// The press.

void PelletsMaking3::startPress() {
    hand->dismiss();
    handle1->run(crank(1.5));
    every(3.2, &PelletsMaking3::GenratsPellats, {.first = 1.6});
}

// One stroke. The press never stops, but it falls silent when the child moves on.
void PelletsMaking3::GenratsPellats() {
    // True only at the first stroke, as the next line lowers the opacity at once; with the two
    // lines swapped the second handle would never be offered. Fading stops at 30: 255, 250, 245
    // and so on reaches it after 45 strokes, so the hopper never looks quite empty.
    if (topPotFill->opacity() == 255) once(4, &PelletsMaking3::SetHand);
    if (topPotFill->opacity() > 30) topPotFill->setOpacity(topPotFill->opacity() - 5);

    static_assert(std::size(dropPoints) == kNozzles);
    if (randomBelow(3) > 0) shuffle(shuffleIndex);
    // Gives 3 to 14 pellets, as `randomBelow(12)` yields 0 to 11; a higher result would run past
    // the end of `shuffleIndex`.
    const int count = 3 + randomBelow(kNozzles - 2);
    for (int i = 0; i < count; ++i) dropPellet(i % 4 + 1, dropPoints[shuffleIndex[i]]);
    if (step != Step::Bagging) run(wait(1), SoundAction("effect_piece_flip.mp3", 0.49));
}

void PelletsMaking3::dropPellet(int kind, double x) {
    const std::string picture = numbered("Pellets_use%d.png", kind);
    Sprite* pellet = pellets.keep(pressLayer->addSprite(picture, {x, kNozzleLevel}, {.z = 1, .anchor = {0.5, 1}}));
    pellet->run(moveTo({x, randomBetween(170, 180)}, 1), together(hop(20, 0.2), rotateBy(randomBelow(180), 0.2)));
}

void PelletsMaking3::openSidePipe() {
    hand->dismiss();
    handle2->run(crank(1.5));
    nextButton->StageComplet(/*delay*/ 2);
}

void PelletsMaking3::MoveToNext() {
    pressLayer->run(moveTo({-kScreen.width - iphone5pos, 0}, 1.17));
    bagLayer->slideIn(kScreen.width - iphone5pos, 1, {&frame, hand, sealer});
    nextButton->withdraw();
    // Starts just after the press has left at 1.17 s.
    run(wait(1.2), call([] { playEffect("Step_8_6.mp3"); }));
}

// Hints.

void PelletsMaking3::SetHand() {
    switch (step) {
        case Step::Pour: return hand->demonstrate(kPotHint);
        // The step moves on as the handle is offered, not when it is turned, so the call that the
        // first stroke schedules finds `Handle2`.
        case Step::Handle1: step = Step::Handle2; return offerControl(hand, handle1);
        case Step::Handle2: arm(handle2); return hand->pointAt({864.95, 134.81}, /*angle*/ 90);
        case Step::Bagging: return;
    }
}

}  // namespace game
