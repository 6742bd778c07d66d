/*
 * Turns touches into a fixed chain of steps. A tool from the tray is dragged until it meets
 * `DropTarget`, while the key in the lock, the start button and the side door answer a tap in
 * `touchEnded`. Each of these actions ends in one call of `ToolComplet`, which rewards it, lights
 * the next tool or schedules `Sethand`, and moves `step` on. `Sethand` then arms the control that
 * the new step needs. `ToolComplet` does not check who calls it, so a second call for the same
 * action would skip a step.
 */
#include "Organic_Compost1.h"

#include "Organic_Compost2.h"
#include "PlantControls.h"

namespace game {
namespace {

constexpr InfoText kIntro[] = {
    {"Collect the organic waste from sorting.",
     {.size = 37, .width = 400, .offset = {30, 20}, .start = 0.5, .hold = 2}},
    {"Process that garbage in organic waste converter and make curing processing on it.",
     {.size = 27, .width = 550, .offset = {30, 10}, .start = 2.9, .hold = 9}},
    {"Get the resultant product from organic waste treatment is organic fertilizer (organic khad).",
     {.size = 30, .width = 550, .offset = {30, 10}, .start = 12.3, .hold = 13}},
};

// Must keep the order of `Tool` from Key on, because the tray looks a tool up at its number minus
// one: Water is 3 and so takes the entry at index 2.
constexpr ToolLayout kTools[] = {
    {"organic_Tool_Thumb1.png", {980 + iphone5pos, 565.07}, "organic_Use_key1.png"},
    {"organic_Tool_Thumb2.png", {980 + iphone5pos, 437.74}, "organic_Bucket_Back.png"},
    {"organic_Tool_Thumb3.png", {980 + iphone5pos, 343.89}, "organic_Bucket_Back.png"},
    {"organic_Tool_Thumb4.png", {980 + iphone5pos, 250.04}, "organic_Bucket_Back.png"},
};

constexpr Point kWasteInBucket[] = {
    {105.42, 137.95}, {80.45, 137.95}, {54.51, 142.41}, {120.98, 164.86}, {72.02, 148.41},
    {126.98, 143.46}, {83.04, 144.43}, {76.56, 137.46}, {121.47, 140.95}, {42.51, 153.92},
};

constexpr Point kKeyInLock{303.83, 488.73};
constexpr Point kOpening{140, 585.61};
constexpr Point kBucketLip{245.95, 575.07};
constexpr Point kInsideMachine{482.49, 382.95};
constexpr Point kLoadSparkle{356.68, 517.67};
constexpr Point kAtDoor{618.36, 393.4};

// Paces both the falling pieces and the waste that leaves the bucket. The last of ten shows at 3 s
// and vanishes at 3.6 s, close to the 3.5 s at which `tipBucket` calls `ToolComplet`, so these
// times belong together.
constexpr double kPieceInterval = 0.3;

/// Puts a falling piece between the converter's two bodies.
Action SetZ(Sprite* piece) {
    // The pieces are created at 6, in front of the machine; 1 is below the front body at 3, which
    // then covers them as they drop.
    return call([piece] { piece->setZ(1); });
}

/// One after the other, the pieces show at the bucket's lip and drop into the machine.
void tumble(std::span<Sprite* const> pieces) {
    // Counting from 1 gives the first piece a wait of 0.3 s, the time the bucket takes to tilt.
    for (int k = 1; auto* piece : pieces) {
        piece->run(wait(kPieceInterval * k++), scaleTo(1, 0.1), SetZ(piece),
                   together(moveTo(kInsideMachine, 0.5), scaleTo(0.1, 0.5)), vanish());
    }
}

}  // namespace

Organic_Compost1::Organic_Compost1() {
    addSprite("common_bg2.png", kCentre, {.scale = kWide});
    buildConveyor();
    buildPourings();
    buildConverter();
    buildTools();
    hand = HintHand::addTo(*this, /*z*/ 600);
    // No thumb is lit before this callback runs `SetTouch`. The intro also has to exist before the
    // next button, which is given its overlay.
    intro = IntroPopup::addTo(*this, kIntro, [this] { SetTouch(); });
    nextButton = NextButton::addTo(*this, intro->dimOverlay(), [this] { MoveToNext(); });
}

// It stands still until the next scene.
void Organic_Compost1::buildConveyor() {
    addSprite("organic_Machin_Roller2.png", {872.9, 258.68}, {.z = 4});
    addSprite("organic_Machin_Roller4.png", {905.97, 329.04}, {.z = 4});
    addSprite("organic_Machin_Roller3.png", {875.98, 262.16}, {.z = 4});
    addSprite("organic_Machin_Roller1.png", {853.93, 287.61}, {.z = 4});
    for (int k = 0; k < 10; ++k) addSprite("sorting_Roller_part6.png", {624.84 + 60 * k, 289.07}, {.z = 4});
    addSprite("organic_Machin_Roller5.png", {879.87, 259.65}, {.z = 4});
    addSprite(kMotorOff, {865.44, 221.71}, {.z = 4});
}

void Organic_Compost1::buildPourings() {
    for (int k = 0; k < kPieces; ++k) {
        // Made once and left at scale 0, so that `tumble` only has to grow them. Depth 6 keeps
        // them in front of the bucket, which `tipBucket` lowers to 5.
        fallingSoil[k] = addSprite("organic_Mud1.png", kBucketLip, {.z = 6, .scale = 0});
        fallingWaste[k] = addSprite(numbered("Organic_Wast%d.png", k + 1), kBucketLip, {.z = 6, .scale = 0});
    }
    waterStream = addSprite("organic_Water_anim1.png", {245.3, 579.12}, {.z = 6, .shown = false});
}

void Organic_Compost1::buildConverter() {
    converter.build(*this, {400.13, 285.1}, "organic_MachinBackFront.png", /*frontZ*/ 3);
    // A child of the front body: its position is in that body's coordinates, and it shakes along
    // when the mixer runs.
    sideDoor =
        converter.frontBody->addSprite("organic_Machine_Door_side1.png", {519.09, 304.82}, {.opacity = kDisarmed});
    // One target serves twice: here it lies over the lock for the key, and `setKey` moves it to
    // the opening for the buckets.
    DropTarget = addDropTarget(*this, {310, 485}, /*z*/ 3);
}

void Organic_Compost1::buildTools() {
    ContactBox = addContactBox(*this);
    tray.build(*this, "organic_Panel.png", kTools, {.panel = 5, .thumbs = 5});
    // `touchEnded` tests the key as a control before all others, so it stays disarmed until
    // `Sethand` arms it for locking.
    disarm(&key());
    for (const Tool bucket : {Tool::Soil, Tool::Water, Tool::Waste}) {
        // The front and the contents are children of the bucket and so move and tilt with it;
        // depth 3 lays the front over the contents.
        tray.sprite(bucket).addSprite("organic_Bucket_Front.png", {90.99, 88.01}, {.z = 3});
    }
    // With the anchor near the right-hand end, scaling to 0 draws the soil or water towards the
    // lip instead of its own middle.
    constexpr Look kDrainsToLip{.anchor = {0.9, 0.5}};
    soilInBucket = tray.sprite(Tool::Soil).addSprite("organic_Mud_in.png", {160, 150}, kDrainsToLip);
    waterInBucket = tray.sprite(Tool::Water).addSprite("organic_Bucket_water.png", {153.41, 141.43}, kDrainsToLip);
    for (int k = 0; k < kPieces; ++k) {
        wasteInBucket[k] = tray.sprite(Tool::Waste).addSprite(numbered("Organic_Wast%d.png", k + 1), kWasteInBucket[k]);
    }
}

// The voices run on the scene and not on the thumbs, so that picking a tool does not cut them.
void Organic_Compost1::SetTouch() {
    tray.offer(Tool::Key, /*after*/ 1.2, /*fadeSeconds*/ 0.1);
    run(wait(1.2), VoiceOver("Step_6_1.mp3", 1.62));
}

// Touches.

void Organic_Compost1::touchBegan(Point touch) {
    if (const auto tool = tray.offeredAt(touch)) pickTool(*tool, touch);
}

void Organic_Compost1::touchMoved(Point touch) {
    switch (selectedTool) {
        case Tool::None: return;
        case Tool::Key: return carryKey(touch);
        default: return carryBucket(touch);
    }
}

void Organic_Compost1::touchEnded(Point touch) {
    intro->trySkip(touch);
    // A held tool uses up the release, so no control under the finger reacts to the end of a drag.
    if (selectedTool != Tool::None) return releaseTool();

    // The start button and side door are children of the front body and need the touch in its
    // coordinates; the key belongs to the scene and takes the touch as it is.
    const Point onMachine = pointIn(*converter.frontBody, touch);
    if (trips(&key(), touch)) return takeKeyOut();
    if (trips(converter.startButton, onMachine)) return startMixer();
    if (trips(sideDoor, onMachine)) return openDoor();
    nextButton->tryTap(touch);
}

void Organic_Compost1::pickTool(Tool tool, Point touch) {
    playEffect("tap.mp3");
    DropTarget->show();
    tray.take(tool, touch);
    selectedTool = tool;
}

// Reached only when the tool has missed its target, since `setKey` and `tipBucket` clear
// `selectedTool`. `step` stays as it is, and the thumb lights up again for another try.
void Organic_Compost1::releaseTool() {
    DropTarget->hide();
    tray.putBack(selectedTool, 0.1);
    selectedTool = Tool::None;
}

// Unlocking.

void Organic_Compost1::carryKey(Point touch) {
    key().place(touch);
    // The small box beside the finger decides when the key has reached the lock, not the key's
    // whole picture.
    ContactBox->place(touch + Point{50, 20});
    if (ContactBox->meets(*DropTarget)) setKey();
}

void Organic_Compost1::setKey() {
    // Cleared first, so that lifting the finger does not send the key back to the tray; it stays
    // in the lock until `takeKeyOut`.
    selectedTool = Tool::None;
    key().place(kKeyInLock);
    key().setPicture("organic_Set_Key2.png");
    DropTarget->hide();
    DropTarget->place(kOpening);
    converter.closedLid->hide();
    converter.openLid->show();
    // Comes before `ToolComplet`, so that it cannot cut off a sound started there.
    stopAllEffects();
    ToolComplet();
}

// Loading.

void Organic_Compost1::carryBucket(Point touch) {
    Sprite& bucket = tray.sprite(selectedTool);
    bucket.place(touch);
    // Here the whole bucket is tested, without `ContactBox`. `touchMoved` sends neither None nor
    // Key this way, so the default below stands for Waste.
    if (!bucket.meets(*DropTarget)) return;
    switch (selectedTool) {
        case Tool::Soil: return pourSoil();
        case Tool::Water: return pourWater();
        default: return pourWaste();
    }
}

void Organic_Compost1::tipBucket(Point pourPoint) {
    // The finger loses the bucket at once, so a release cannot call `putBack` while it pours;
    // `tool` remembers which one it was.
    const Tool tool = std::exchange(selectedTool, Tool::None);
    DropTarget->hide();
    Sprite& bucket = tray.sprite(tool);
    // Down from the tray's 50, to lie behind the pieces and the water at 6 but still in front of
    // the machine at 3.
    bucket.setZ(5);
    bucket.run(moveTo(pourPoint, 0.1));
    // Runs beside the move above. The tilt ends at 0.3 s, `ToolComplet` comes at 3.5 s, the bucket
    // is upright at 3.7 s and home at 3.8 s, which is when `dim` brings the thumb back.
    bucket.run(rotateTo(70, 0.3, backInOut), wait(3.2), call(this, &Organic_Compost1::ToolComplet), rotateTo(0, 0.2),
               tray.flyHome(tool, 0.1));
    // The thumb is still at scale 0 from `take`, so the change of picture is not seen.
    tray.thumb(tool).setPicture("organic_empty_balti.png");
    tray.dim(tool, /*after*/ 3.8);
}

void Organic_Compost1::pourSoil() {
    tipBucket({140, 620});
    soilInBucket->run(wait(0.3), together(scaleTo(0, 3.1), SoundAction("Stone_Pouring.mp3", 3.1)));
    tumble(fallingSoil);
}

void Organic_Compost1::pourWater() {
    tipBucket({140, 665});
    // Empties from 0.4 s to 3.5 s, the moment at which `tipBucket` calls `ToolComplet`.
    waterInBucket->run(wait(0.4), scaleTo(0, 3.1));
    waterStream->run(wait(0.3), appear(), repeat(5, animate(frames("organic_Water_anim%d.png", 1, 3), 0.2)), vanish());
    waterStream->run(wait(0.3), repeat(3, SoundAction("water.mp3", 1)));
}

void Organic_Compost1::pourWaste() {
    tipBucket({140, 620});
    // Item k begins to shrink at 0.3k + 0.1 s, just when `tumble` has finished growing the piece
    // with the same picture at the lip: 0.4 s for the first, 3.1 s for the tenth.
    for (int k = 1; auto* item : wasteInBucket) item->run(wait(kPieceInterval * k++ + 0.1), scaleTo(0, 0.1));
    run(wait(0.2), SoundAction("Stone_Pouring.mp3", 3.2));
    tumble(fallingWaste);
}

// Running the machine.

void Organic_Compost1::takeKeyOut() {
    hand->dismiss();
    converter.closedLid->show();
    converter.openLid->hide();
    key().setPicture("organic_Use_key1.png");
    tray.retire(Tool::Key, 0.3);
    once(0.2, &Organic_Compost1::ToolComplet);
}

void Organic_Compost1::startMixer() {
    playEffect("button_pressed.mp3");
    hand->dismiss();
    converter.startButton->setPicture("organic_MachinButton_on.png");
    // Twelve rounds of 0.3 s last 3.6 s, so after the 0.1 s wait the shaking ends at 3.7 s,
    // together with the call of `ToolComplet`. Each round closes at scale 1, which leaves the
    // bodies undistorted.
    const Action shake = repeat(12, scaleTo({1, 0.99}, 0.1), scaleTo({0.99, 1}, 0.1), scaleTo(1, 0.1));
    for (Sprite* body : {converter.backBody, converter.frontBody}) body->run(wait(0.1), shake);
    run(wait(0.15), SoundAction("mixer.mp3", 3.6));
    once(3.7, &Organic_Compost1::ToolComplet);
}

void Organic_Compost1::openDoor() {
    playEffect("button_pressed.mp3");
    hand->dismiss();
    sideDoor->setPicture("organic_Machine_Door_side2.png");
    once(0.2, &Organic_Compost1::ToolComplet);
}

// From step to step.

void Organic_Compost1::ToolComplet() {
    // Here `step` still names the work just finished. It moves on below the switch, so the delayed
    // `Sethand` reads the new one: after Waste it finds Lock and arms the key.
    switch (step) {
        case Step::Unlock:
            StepSparkle(*this, kKeyInLock);
            tray.offer(Tool::Soil, /*after*/ 0, /*fadeSeconds*/ 0.1);
            run(wait(0.1), VoiceOver("Step_6_2.mp3", 4.4));
            break;
        case Step::Soil:
        case Step::Water:
            StepSparkle(*this, kLoadSparkle);
            tray.offer(step == Step::Soil ? Tool::Water : Tool::Waste, /*after*/ 0, /*fadeSeconds*/ 0.1);
            break;
        case Step::Waste:
            StepSparkle(*this, kLoadSparkle);
            run(wait(0.5), VoiceOver("Step_6_3.mp3", 1.92));
            once(0.5, &Organic_Compost1::Sethand);
            break;
        case Step::Lock:
            // The key is still on its 0.3 s flight when this runs at 0.2 s, so the sparkle appears
            // on its way to the tray.
            StepSparkle(*this, key().position());
            once(0.5, &Organic_Compost1::Sethand);
            break;
        case Step::Start:
            StepSparkle(*this, {430.61, 479.74});
            run(wait(0.5), VoiceOver("Step_6_4.mp3", 2.95));
            once(0.5, &Organic_Compost1::Sethand);
            break;
        case Step::Door:
            StepSparkle(*this, kAtDoor);
            nextButton->StageComplet();
            break;
        // Leaves before the increment, which would run past the last step.
        case Step::Done: return;
    }
    step = static_cast<Step>(static_cast<int>(step) + 1);
}

void Organic_Compost1::Sethand() {
    // Covers only the steps done by tapping a control; those that need a tool get their thumb lit
    // in `ToolComplet`.
    switch (step) {
        case Step::Lock: arm(&key()); return hand->pointAt({290.37, 436.37});
        case Step::Start: arm(converter.startButton); return hand->pointAt({426.07, 432.8});
        case Step::Door: arm(sideDoor); return hand->pointAt(kAtDoor);
        default: return;
    }
}

void Organic_Compost1::MoveToNext() {
    replaceScene(Organic_Compost2::scene);
}

}  // namespace game
