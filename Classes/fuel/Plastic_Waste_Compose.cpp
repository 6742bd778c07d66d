/*
 * Runs a scene in two parts, the second on a layer that starts at scale 0. When the intro is over,
 * SetTouch starts the shredder. Its completion callback brings up the next button, whose tap
 * reaches MoveToNext and opens the second view. There the player drags the pot to the hopper and
 * then turns four handles in order. The animation or timer that closes each of these steps calls
 * ToolComplet, which moves step on and has SetHand offer the next handle a second later. After the
 * fourth, the same button replaces the scene.
 */
#include "Plastic_Waste_Compose.h"

#include "PlantControls.h"
#include "Plastic_compose2.h"

namespace game {
namespace {

// Each start lies past the start plus hold of the entry before it: 0.5 + 2 = 2.5 comes before 2.9,
// and 2.9 + 9 = 11.9 before 12.5. Lengthening a hold means moving the later starts too.
constexpr InfoText kIntro[] = {
    {"Collect the Plastic waste from sorting.",
     {.size = 37, .width = 400, .offset = {30, 20}, .start = 0.5, .hold = 2}},
    {"Process that garbage in processing machine & Plastic waste is treated to produce Low Density Oil (LDO), Carbon "
     "and Liquified Petroleum Gas (LPG).",
     {.size = 25, .width = 550, .offset = {30, 10}, .start = 2.9, .hold = 9}},
    {"LDO can be further refined to a better quality fuel like Petrol & Diesel.",
     {.size = 30, .width = 550, .offset = {30, 10}, .start = 12.5, .hold = 4}},
};

constexpr Shredder::Piece kPieces[] = {
    {{851.5, 238.65}, {212.39, 535.18}},  {{768.65, 288.1}, {239.46, 559.58}}, {{896.89, 242.14}, {269.78, 548.64}},
    {{830.09, 242.14}, {266.27, 507.22}}, {{848.58, 210.2}, {271.29, 576.12}}, {{882.95, 224.71}, {317.28, 568.58}},
    {{722.77, 275.13}, {257.3, 560.15}},  {{756.16, 219.2}, {228.44, 572.55}}, {{782.11, 239.14}, {279.83, 538.18}},
    {{925.43, 223.74}, {345.17, 566.07}}, {{703.8, 248.14}, {212.87, 547.1}},  {{677.21, 280.08}, {208.01, 559.1}},
};

constexpr Shredder::Load kPlastic{
    .wastePictures = "Plastic_Waste_Plastic%d.png",
    .pieces = kPieces,
    .cutPictures = "Plastic_Waste_Cut%d.png",
    .cutKinds = 16,
    .hintAfterDrop = 1.2,
    .hintAfterRelease = 1,
    .handleHint = {253.89, 260.1},
    .firstSinks = 1.2,
    .nextSinks = 0.4,
};

constexpr Point kHandles[] = {{297.83, 296.53}, {508.92, 499.68}, {712.23, 301.56}, {891.38, 272.62}};
constexpr Point kHopper{323.77, 282.59};
constexpr Point kPotRest{132.62, 157.83};
constexpr Point kPotPouring{214.01, 458.82};

// The plastic in the pot, in the pot's own space.
constexpr Point kPotLip{270.2, 216.19};
constexpr Rect kPotLoad{38.59, 157.91, 238.82, 219.28};
constexpr Shredder::Slot kPotLoadSlots[] = {
    {1, {238.82, 192.36}}, {2, {38.59, 183.85}},   {3, {61.61, 168.86}},   {4, {90.15, 164.4}},
    {5, {123.54, 157.91}}, {49, {141.05, 198.36}}, {50, {138.46, 219.28}},
};

// The plastic in the conversion machine's hopper.
constexpr Point kFeedStart{307.88, 342.98};
constexpr Rect kFeed{248.38, 326.04, 383.76, 348.49};
constexpr Shredder::Slot kFeedSlots[] = {
    {1, {383.76, 343.95}},  {2, {363.82, 339.01}},  {3, {332.85, 342.01}},  {4, {271.4, 345.01}}, {5, {267.84, 336.98}},
    {29, {303.83, 335.04}}, {30, {303.83, 335.04}}, {33, kFeedStart},       {34, kFeedStart},     {35, kFeedStart},
    {39, {306.91, 328.55}}, {40, {306.91, 328.55}}, {49, {365.27, 341.52}}, {50, kFeedStart},
};

// One round takes 4 * 0.3 = 1.2 s and ends at scale 1. It repeats until stopActions, which may
// catch it at a stretched scale.
Action wobble() {
    return forever(scaleTo({0.9, 1}, 0.3), scaleTo({1.1, 0.9}, 0.3), scaleTo({1, 1.1}, 0.3), scaleTo(1, 0.3));
}

}  // namespace

Plastic_Waste_Compose::Plastic_Waste_Compose() {
    hand = HintHand::addTo(*this, /*z*/ 600);
    // The callback reads nextButton when it is called, so the button can be made later. It has to
    // be: it needs the intro's overlay, and the shredder needs the hand made above.
    shredder = Shredder::addTo(*this, kPlastic, hand, [this] { nextButton->StageComplet(); });
    secondView = addLayer({}, {.z = 30, .scale = 0});
    buildMachine();
    buildPot();
    intro = IntroPopup::addTo(*this, kIntro, [this] { SetTouch(); });
    nextButton = NextButton::addTo(*this, intro->dimOverlay(), [this] { MoveToNext(); });
}

void Plastic_Waste_Compose::buildMachine() {
    secondView->addSprite("common_bg2.png", kCentre, {.scale = kWide});
    secondView->addSprite("Plastic_WasteMachin1Shadow.png", {606.36, 380.92});
    secondView->addSprite("Plastic_WasteMachin1.png", {661.16, 383.51});
    secondView->addSprite("ploastic_com2_pipe2_i5.png", {1177.52, 240.19});
    secondView->addSprite("Plastic_WasteMachin1Hopper.png", kHopper, {.z = 3});
    DropTarget = addDropTarget(*secondView, {197.96, 392.43}, /*z*/ 1, /*secondsPerTurn*/ 1);
    for (int i = 0; i < std::ssize(handles); ++i) handles[i] = addHandle(*secondView, kHandles[i], /*z*/ 15);
    for (int i = 0; i < Shredder::kCutCount; ++i) {
        // Index i selects the same cut picture here and in potPieces, so a piece that shrinks away
        // at the pot's lip seems to come out in the hopper.
        feedPieces[i] = secondView->addSprite(kPlastic.cutPicture(i), kFeedStart, {.scale = 0});
    }
}

void Plastic_Waste_Compose::buildPot() {
    pot = secondView->addSprite("Common_Pot.png", kPotRest, {.z = 5});
    const auto slots = Shredder::heapIn(kPotLoad, kPotLoadSlots);
    for (int i = 0; i < Shredder::kCutCount; ++i) potPieces[i] = pot->addSprite(kPlastic.cutPicture(i), slots[i]);
    pot->addSprite("Common_Pot_Front.png", {135.54, 117.95}, {.z = 2});
    pot->run(wobble());
}

void Plastic_Waste_Compose::SetTouch() {
    run(wait(1.2), VoiceOver("Step_7_1.mp3", 3.29));
    shredder->start();
}

// Touches.

void Plastic_Waste_Compose::touchBegan(Point touch) {
    if (intro->isGone()) shredder->touchBegan(touch);
    // The exact test for scale 1 keeps the pot out of reach while the view is closed and during
    // the 0.2 s in which it opens.
    if (secondView->scale() == 1 && isArmed(pot) && pot->contains(touch)) pickPot();
}

void Plastic_Waste_Compose::touchMoved(Point touch) {
    if (holdsPot) carryPot(touch);
    shredder->touchMoved(touch);
}

void Plastic_Waste_Compose::touchEnded(Point touch) {
    intro->trySkip(touch);
    // The loop begun at the third handle plays on through the fourth and ends with this tap.
    if (nextButton->tryTap(touch)) machineSound.stop();
    shredder->touchEnded(touch);
    if (holdsPot) releasePot();
    // The step test comes first because stepHandle() indexes the array with the step, which is out
    // of range outside the handle steps.
    if (isHandleStep() && trips(stepHandle(), touch)) turnHandle();
}

// The pot.

void Plastic_Waste_Compose::openSecondView() {
    // Besides allowing ToolComplet to count on from here, this makes the next call of MoveToNext
    // leave the scene instead of opening the view again.
    step = Step::Pour;
    nextButton->withdraw();
    secondView->run(scaleTo(1, 0.2));
    run(wait(0.3), VoiceOver("Step_7_2.mp3", 2.95));
}

void Plastic_Waste_Compose::pickPot() {
    playEffect("tap.mp3");
    holdsPot = true;
    // The wobble has no end of its own, and the scale is reset because it may have been stopped
    // halfway through a stretch.
    pot->stopActions();
    pot->setScale(1);
    pot->setZ(50);
    DropTarget->show();
}

void Plastic_Waste_Compose::carryPot(Point touch) {
    pot->place(touch);
    if (pot->contains(DropTarget->position())) pourPot();
}

void Plastic_Waste_Compose::releasePot() {
    holdsPot = false;
    DropTarget->hide();
    pot->place(kPotRest);
    pot->run(wobble());
}

void Plastic_Waste_Compose::pourPot() {
    // Cleared at once, so that the rest of this touch neither carries the pot nor sends it home
    // through releasePot while it pours.
    holdsPot = false;
    DropTarget->hide();
    disarm(pot);
    // At z 1 the pot is behind the hopper picture, which has z 3. ToolComplet lifts it in front
    // again.
    pot->place(kPotPouring, /*z*/ 1);
    pot->run(rotateTo(80, 0.5, backInOut), wait(1.6), call(this, &Plastic_Waste_Compose::ToolComplet), rotateTo(0, 0.2),
             moveTo(kPotRest, 0.2));
    const auto slots = Shredder::heapIn(kFeed, kFeedSlots);
    for (int i = 0; i < Shredder::kCutCount; ++i) {
        // A piece leaves at 0.6 s, reaches the lip at 1.6 s and vanishes just as its twin appears
        // in the hopper. The twins have settled by 1.7 s, before the pot's own sequence calls
        // ToolComplet at 0.5 + 1.6 = 2.1 s.
        potPieces[i]->run(wait(0.6), moveTo(kPotLip, 1), scaleTo(0));
        feedPieces[i]->run(wait(1.6), scaleTo(1), moveTo(slots[i], 0.1));
    }
}

// The conversion machine.

void Plastic_Waste_Compose::turnHandle() {
    hand->dismiss();
    stepHandle()->run(crank(1));
    if (step == Step::Handle1) emptyHopper();
    if (step == Step::Handle3) machineSound.start("machine_6.mp3");
    // The longer delay lets the hopper run empty first. Piece 50, the highest index in kFeedSlots,
    // is in handful 16: it waits 1.05 + 3.2 = 4.25 s and is gone at 4.45 s.
    once(step == Step::Handle1 ? 4.45 : 1.5, &Plastic_Waste_Compose::ToolComplet);
}

void Plastic_Waste_Compose::emptyHopper() {
    machineSound.start("dustremove.mp3");
    for (int i = 0; i < Shredder::kCutCount; ++i) {
        // Integer division groups the pieces in threes: 0 to 2 start to shrink at 1.05 s, 3 to 5
        // at 1.25 s.
        const int handful = i / 3;
        feedPieces[i]->run(wait(1.05 + 0.2 * handful), scaleTo(0, 0.2));
    }
}

// Steps.

void Plastic_Waste_Compose::ToolComplet() {
    constexpr int kSparkleZ = 800;
    if (step == Step::Pour) {
        pot->setZ(30);
        StepSparkle(*secondView, kHopper, kSparkleZ);
    } else if (step == Step::Handle1) {
        machineSound.stop();
        StepSparkle(*secondView, kHandles[0] - Point{0, 20}, kSparkleZ);
    } else {
        // The sparkle belongs to the handle just turned, so this has to run before the step is
        // moved on.
        StepSparkle(*secondView, stepHandle()->position(), kSparkleZ);
    }
    step = static_cast<Step>(static_cast<int>(step) + 1);
    // Returning here also keeps SetHand from asking for a fifth handle, which the array doesn't
    // have.
    if (step == Step::Done) return nextButton->StageComplet();
    once(1, &Plastic_Waste_Compose::SetHand);
}

void Plastic_Waste_Compose::SetHand() {
    offerControl(hand, stepHandle());
}

void Plastic_Waste_Compose::MoveToNext() {
    if (step == Step::Shred) return openSecondView();
    replaceScene(Plastic_compose2::scene);
}

}  // namespace game
