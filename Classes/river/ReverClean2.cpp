/*
 * Walks the child through five jobs in a fixed order: three pours into the barrel, then the inlet
 * and the outlet. SetHand arms the control that is due and shows its hint; using it starts
 * animations or a timer that end in ToolComplet, which advances step and has beginStep schedule
 * the next SetHand. One bucket serves all the pours, and step also picks its material through
 * fillingIndex, so anything that reads the index depends on whether step has moved on yet.
 */
#include "ReverClean2.h"

#include "Cues.h"
#include "Ripples.h"

namespace game {
namespace {

struct Picture {
    const char* name;
    Point position;
};

struct Material {
    const char* label;
    Picture load;  ///< In the bucket's space.
    Picture layer;
    Picture stream;  ///< Numbered frames.
    int frameCount;
    int rounds;  ///< Of the frames, in one pour.
    const char* sound;
    double soundSeconds;
    double tipSeconds;
    double fillSeconds;
};

// Indexed by fillingIndex, so the rows must keep the order of the first three steps: Step::Gravel
// is 1 and gives row 0. For gravel, 3 rounds of 7 frames at 0.1 seconds last 2.1, as long as its
// sound and its rising layer.
constexpr Material kMaterials[] = {
    {.label = "rever2_text1.png",
     .load = {"reve2_Gravel.png", {9.59, 88.92}},
     .layer = {"reve2_Gravel_B.png", {506.49, 387.89}},
     .stream = {"reve2_Gravel%d.png", {520.43, 510.22}},
     .frameCount = 7,
     .rounds = 3,
     .sound = "Stone_Pouring.mp3",
     .soundSeconds = 2.1,
     .tipSeconds = 2.1,
     .fillSeconds = 2.1},
    {.label = "rever2_text2.png",
     .load = {"reve2_Charcoal.png", {9.59, 94.92}},
     .layer = {"reve2_Charcoal_B.png", {507.46, 419.83}},
     .stream = {"reve2_Charcoal%d.png", {531.46, 516.22}},
     .frameCount = 5,
     .rounds = 4,
     .sound = "sand_pouring.mp3",
     .soundSeconds = 2,
     .tipSeconds = 2.1,
     .fillSeconds = 2},
    {.label = "rever2_text3.png",
     .load = {"rever2_Sand.png", {11.53, 88.92}},
     .layer = {"rever2_Sand_B.png", {504.06, 451.28}},
     .stream = {"rever2_Sand%d.png", {536.97, 524.65}},
     .frameCount = 6,
     .rounds = 4,
     .sound = "sand_pouring.mp3",
     .soundSeconds = 2,
     .tipSeconds = 2.2,
     .fillSeconds = 2.2},
};

constexpr Point kBarrel{488.01, 462.31};
constexpr Point kAboveBarrel{586.42, 579.12};
constexpr Point kBucketStart{-100, 516.22};
constexpr Point kBucketHome{123.06, 516.22};
constexpr Point kBucketPouring{624.84, 615.52};
constexpr int kBucketZ = 6;

}  // namespace

ReverClean2::ReverClean2() {
    buildScenery();
    buildBarrel();
    buildPipes();
    buildBucket();
    hand = HintHand::addTo(*this, /*z*/ 100);
    next = NextButton::addTo(*this, /*z*/ 20, [this] { MoveToNext(); });

    // The bucket arrives after 1.3 + 1.2 = 2.5 seconds, just when SetHand arms it. The voice is a
    // separate run, so it plays alongside the move and not after it.
    bucket->run(wait(1.3), moveTo(kBucketHome, 1.2));
    bucket->run(VoiceOver("Step_3_4.mp3", 2.54), VoiceOver("Step_3_5.mp3", 2.5));
    once(2.5, &ReverClean2::SetHand);
}

void ReverClean2::buildScenery() {
    addSprite("bg_River_view.png", kCentre, {.scale = kWide});
    addRipples(*this, {750 + iphone5pos, 274.08});
    addSprite("rever_water_Dirt.png", {1.3, 227.71});
    addSprite("rever2_Bg.png", kCentre, {.scale = kWide});
    addSprite("rever2_factory.png", {256.81, 666.43});
    addSprite("rever2_factory.png", {-245, 666.43})->setMirrored(true);
}

void ReverClean2::buildBarrel() {
    addSprite("rever2_Barrel_Back.png", kBarrel);
    barrelWater = addSprite("reve2_Water1.png", {465.47, 493.76}, {.shown = false});
    for (int i = 0; const Material& material : kMaterials) {
        Filling& filling = fillings[i++];
        filling.stream =
            addSprite(numbered(material.stream.name, 1), material.stream.position, {.z = 2, .shown = false});
        filling.layer = add(std::make_unique<ProgressBar>(material.layer.name), material.layer.position);
    }
    waterLayer = add(std::make_unique<ProgressBar>("reve2_Water_B.png"), {507.95, 483.22});
    addSprite("rever2_Barrel_Front.png", kBarrel, {.z = 4});
    DropTarget = addDropTarget(*this, kAboveBarrel, /*z*/ 5);
    ContactBox = addContactBox(*this);
}

void ReverClean2::buildPipes() {
    addSprite("rever2_pipeShadow.png", {500.98, 334.47});
    inlet.tube = addSprite("rever2_pipe1_anim1.png", {396.24, 417.88}, {.z = 4});
    outlet.tube = addSprite("rever2_pipe2_anim1.png", {597.93, 255.68}, {.z = 4});
    inlet.handle = addSprite("reve2_Handle.png", {383.27, 441.8}, {.z = 4, .opacity = kDisarmed});
    outlet.handle = addSprite("reve2_Handle.png", {605.87, 368.92}, {.z = 4, .opacity = kDisarmed});
}

void ReverClean2::buildBucket() {
    bucket = addSprite("rever2_Bucket.png", kBucketStart, {.z = kBucketZ, .opacity = kDisarmed});
    for (int i = 0; const Material& material : kMaterials) {
        fillings[i++].load =
            bucket->addSprite(material.load.name, material.load.position, {.anchor = {0, 0.5}, .shown = false});
    }
    fillings.front().load->show();
    bucket->addSprite("rever2_Bucket_Front.png", {54.98, 53.98});
    bucketLabel = bucket->addSprite(kMaterials[0].label, {55.47, 26.99});
    bucketShadow = bucket->addSprite("rever2_Bucket_Shadow.png", {42.01, 13.53}, {.z = -1});
}

// Touches.

void ReverClean2::touchBegan(Point touch) {
    if (isArmed(bucket) && bucket->contains(touch)) pickBucket();
}

void ReverClean2::touchMoved(Point touch) {
    if (dragging) carryBucket(touch);
}

void ReverClean2::touchEnded(Point touch) {
    // A pour ends the drag itself, so when the finger lifts afterwards this test fails and the
    // bucket is not sent home in mid-pour.
    if (dragging) return releaseBucket();
    if (trips(inlet.handle, touch)) return openInlet();
    if (trips(outlet.handle, touch)) return openOutlet();
    next->tryTap(touch, NextButton::Sounds::Stop);
}

// The bucket.

void ReverClean2::pickBucket() {
    playEffect("tap.mp3");
    // A release schedules SetHand 0.3 seconds ahead. Without the cancel, picking the bucket up
    // again within that time would let the hint start during the drag.
    cancel(&ReverClean2::SetHand);
    hand->dismiss();
    bucketShadow->hide();
    DropTarget->show();
    dragging = true;
}

void ReverClean2::carryBucket(Point touch) {
    bucket->place(touch);
    ContactBox->place(touch);
    if (ContactBox->meets(*DropTarget)) pour();
}

void ReverClean2::releaseBucket() {
    dragging = false;
    DropTarget->hide();
    bucket->place(kBucketHome);
    bucketShadow->show();
    once(0.3, &ReverClean2::SetHand);
}

void ReverClean2::pour() {
    playEffect("button_pressed.mp3");
    dragging = false;
    DropTarget->hide();
    disarm(bucket);

    // The bucket is armed only in the first three steps and has just been disarmed, so the index
    // stays within 0 to 2 and no second pour can start before the next SetHand.
    const Material& material = kMaterials[fillingIndex()];
    // Read before the bucket is placed over the barrel: it later leaves at the height to which the
    // child had dragged it.
    const Point away{1200, bucket->position().y};
    const Action tip = sequence(rotateTo(-40, 0.2, bounceInOut), wait(material.tipSeconds), rotateTo(0, 0.1));
    bucket->place(kBucketPouring, /*z*/ 1);
    // For gravel, ToolComplet comes after 0.2 + 2.1 + 0.1 + 0.3 = 2.7 seconds, when the stream and
    // the layer have been finished since 2.3. The jump to kBucketStart happens while the bucket is
    // invisible, so the refilled one can come in from the left again.
    bucket->run(tip, moveTo(away, 0.3), vanish(), moveTo(kBucketStart), call(this, &ReverClean2::ToolComplet));

    const Filling& filling = fillings[fillingIndex()];
    const Action falling = animate(frames(material.stream.name, 1, material.frameCount), 0.1);
    filling.stream->run(wait(0.2), appear(), repeat(material.rounds, falling), vanish());
    filling.load->run(wait(0.2), SoundAction(material.sound, material.soundSeconds));
    // Starts 0.1 later than the layer but takes 0.1 less, so the load is gone at the moment the
    // layer is full.
    filling.load->run(wait(0.3), scaleTo(0, material.fillSeconds - 0.1));
    filling.layer->run(wait(0.2), fillTo(100, material.fillSeconds));
}

// Must run before beginStep, while fillingIndex still names the layer just poured; refillBucket
// needs the new index and so runs after it.
void ReverClean2::finishPour() {
    StepSparkle(*this, fillings[fillingIndex()].layer->position());
    bucket->setZ(kBucketZ);
}

void ReverClean2::refillBucket() {
    fillings[fillingIndex()].load->show();
    bucketLabel->setPicture(kMaterials[fillingIndex()].label);
    bucketShadow->show();
    // Takes 0.2 + 1 seconds, the same as the default hintDelay of 1.2, so the bucket is armed as
    // it arrives.
    bucket->run(wait(0.2), appear(), moveTo(kBucketHome, 1));
}

// The pipes.

void ReverClean2::turn(Sprite* handle) {
    hand->dismiss();
    handle->run(together(HandleTurn(), rotateBy(360, 0.5)));
}

void ReverClean2::openInlet() {
    turn(inlet.handle);
    const Action surge = animate(frames("rever2_pipe1_anim%d.png", 1, 5), 0.2);
    inlet.tube->run(wait(0.5), forever(surge, showPicture("rever2_pipe1_anim1.png"), wait(1.2)));
    barrelWater->run(wait(1.5), forever(SoundAction("water_rever.mp3", 10)));
    barrelWater->run(wait(1.5), appear(), forever(animate(frames("reve2_Water%d.png", 1, 3), 0.2)));
    // The rising layer times this step: it starts 1.5 seconds after the water appears and reports
    // 5 seconds after the handle is turned. The loops on the tube and the water have no end and go
    // on through the next step.
    waterLayer->run(wait(3), fillTo(100, 2), call(this, &ReverClean2::ToolComplet));
}

void ReverClean2::openOutlet() {
    turn(outlet.handle);
    outlet.tube->run(wait(0.5), forever(animate(frames("rever2_pipe2_anim%d.png", 5, 1), 0.3), wait(1.3)));
    once(1.2, &ReverClean2::ToolComplet);
}

// From step to step.

void ReverClean2::ToolComplet() {
    switch (step) {
        case Step::Gravel:
            finishPour();
            beginStep(Step::Charcoal, VoiceOver("Step_3_6.mp3", 2.1));
            return refillBucket();
        case Step::Charcoal:
            finishPour();
            beginStep(Step::Sand, VoiceOver("Step_3_7.mp3", 1.85));
            return refillBucket();
        case Step::Sand: finishPour(); return beginStep(Step::Inlet, VoiceOver("Step_3_8.mp3", 5.42));
        case Step::Inlet:
            StepSparkle(*this, waterLayer->position());
            return beginStep(Step::Outlet, VoiceOver("Step_3_9.mp3", 3.11), /*hintDelay*/ 0.6);
        case Step::Outlet: step = Step::Done; return next->StageComplet(/*delay*/ 0);
        case Step::Done: return;
    }
}

void ReverClean2::beginStep(Step following, const VoiceOver& instruction, double hintDelay) {
    step = following;
    // The bucket merely carries the voice, even in the pipe steps, when it is out of sight.
    bucket->run(wait(1.2), instruction);
    once(hintDelay, &ReverClean2::SetHand);
}

void ReverClean2::SetHand() {
    switch (step) {
        case Step::Gravel:
        case Step::Charcoal:
        case Step::Sand:
            // Arming waits for the hint, so a control cannot be used while the previous step is
            // still settling. After a release the bucket is still armed, and this changes nothing.
            arm(bucket);
            return hand->demonstrate({kBucketHome - Point{0, 40}, kAboveBarrel - Point{80, 50}, 1, 0, 50});
        case Step::Inlet: arm(inlet.handle); return hand->pointAt({379.7, 391.94});
        case Step::Outlet: arm(outlet.handle); return hand->pointAt({603.93, 321.5});
        case Step::Done: return;
    }
}

void ReverClean2::MoveToNext() {
    popScene();
}

}  // namespace game
