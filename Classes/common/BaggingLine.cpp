/*
 * Takes bags one after another from an empty bag on the scale, through filling, to the belt and
 * the sealer. Touch handlers carry out an action, set `step` and then call or schedule SetHand(),
 * which offers the next control or asks for the next drag. For controls SetHand() also moves
 * `step` on, so the state during an action is often already that of the one to follow. The hand,
 * the sealer and the frame are borrowed through slideIn(), which has to run before the line is
 * used.
 */
#include "BaggingLine.h"

#include "PlantControls.h"

namespace game {
namespace {

constexpr Point kRest{-iphone5pos, 0};

constexpr Point kBagStore{-100, 236.71};
constexpr Point kWaitingPlace{53.18, 236.71};
constexpr Point kScaleTarget{224.55, 237.68};
constexpr Point kOnScale{224.55, 290};
constexpr Point kOnBelt{540, 248.14};

constexpr Point kHandAtWaitingPlace{48.31, 198.2};
constexpr Point kHandAtScale{219.52, 243.19};
constexpr Point kHandPastBeltTarget{36.43, 61.86};

// The two belt pieces overlap, a whole number of slats apart, and take turns at these places.
constexpr Point kBeltLeft{286, 187.74};
constexpr Point kBeltMiddle{1000, 187.74};
constexpr Point kBeltRight{1714, 187.74};

constexpr int kFullWeight = 20;

}  // namespace

// A bag is two sprites that move as one, so that other things can be drawn between its back and
// its front.
void BaggingLine::Bag::place(Point position) const {
    back->place(position);
    front->place(position);
}

void BaggingLine::Bag::setDepths(Depths z) const {
    back->setZ(z.back);
    front->setZ(z.front);
}

void BaggingLine::Bag::run(const Action& action) const {
    back->run(action);
    front->run(action);
}

BaggingLine* BaggingLine::addTo(Layer& scene, int z, const Product& product, std::unique_ptr<HopperFlow> flow) {
    return scene.add(std::make_unique<BaggingLine>(product, std::move(flow)), {1300 + iphone5pos, 0}, {.z = z});
}

BaggingLine::BaggingLine(const Product& bagged, std::unique_ptr<HopperFlow> hopperFlow)
    : product(bagged), flow(add(std::move(hopperFlow), {}, {.z = 5})) {
    bagTarget = addDropTarget(*this, kScaleTarget, product.targetZ);
    buildConveyor();
    buildHopper();
    buildScale();
    buildBags();
}

void BaggingLine::buildConveyor() {
    addSprite("organic2_Roller4.png", {781.13 + iphone5pos, 175.75}, {.scale = kWide});
    beltPiece1 = addSprite("organic2_Roller5.png", kBeltMiddle);
    beltPiece2 = addSprite("organic2_Roller5.png", kBeltLeft, {.shown = false});
    addSprite("organic2_Roller2.png", {680 + iphone5pos, 131.89}, {.scale = kWide});
    addSprite("organic2_Roller3.png", {739.63 + iphone5pos, 211.25}, {.scale = kWide});
    for (int k = 0; k < std::ssize(wheels); ++k) {
        wheels[k] = addSprite("organic2_Roller6.png", {429.64 + product.wheelSpacing * k, 134.32});
    }
    addSprite("organic2_Roller1.png", {680 + iphone5pos, 84.96}, {.scale = kWide});
    addSprite("organic_Table.png", {242.06, 125.41});
}

void BaggingLine::buildHopper() {
    addSprite("organic_hopper_Back.png", {234.44, 463.77}, {.z = 2});
    // Anchored at its foot, so that the heap grows upwards when openOutlet() scales it from 0 to
    // 1.
    hopperFull = addSprite(product.heap, product.heapFoot, {.z = 2, .anchor = {0.5, 0}, .scale = 0});
    addSprite("organic_hopper_Front.png", {234.44, 463.77}, {.z = 8});
    addSprite("organic_Pot_pipe_Back.png", {7.78, 598.01}, {.z = 2});
    outletStream = addSprite(numbered(product.outlet.pattern, 1), {210.44, 571.1}, {.z = 2, .shown = false});
    addSprite("organic_Pot_pipe_Front.png", {7.78, 598.01}, {.z = 4});
    outletHandle = addHandle(*this, {60.64, 591.04}, /*z*/ 9);
    valveHandle = addHandle(*this, {225.52, 414.4}, /*z*/ 9);
}

void BaggingLine::buildScale() {
    addSprite("organic_weight_Counter.png", {194.55, 263.13}, {.z = 4});
    weightLabel = addLabel("00", {"digital-7.ttf", 30, {0, 0, 0}}, {109.11, 347}, {.z = 4});
}

void BaggingLine::buildBags() {
    for (Bag& each : bags) {
        each.back = addSprite(product.bag.back, kBagStore, {.z = 6});
        // Starts disarmed, so touchBegan() ignores the bag until askForDrag() arms it.
        each.front = addSprite(product.bag.front, kBagStore, {.z = 6, .opacity = kDisarmed});
        each.fill = each.front->addSprite(product.bag.fill, {50.75, product.bag.fillLevel},
                                          {.z = -1, .anchor = {0.5, 0}, .scale = 0});
    }
    bag().place(kWaitingPlace);
}

void BaggingLine::slideIn(double fromX, double seconds, const Crew& borrowed) {
    // Set before touches are enabled, because the handlers use the crew's hand and sealer without
    // a check.
    crew = borrowed;
    setTouchEnabled(true);
    place({fromX, 0});
    run(moveTo(kRest, seconds));
    beltPiece2->run(wait(1), appear());  // Any sooner, and it would stick out over the stage that is leaving.
    once(1.2, &BaggingLine::SetHand);
}

// Touches.

void BaggingLine::touchBegan(Point touch) {
    if (isArmed(bag().front) && bag().front->contains(touch)) pickBag(touch);
}

void BaggingLine::touchMoved(Point touch) {
    if (dragMode == Drag::None) return;
    bag().place(touch);
    if (!bag().front->meets(*bagTarget)) return;
    dragMode == Drag::EmptyBag ? dropOnScale() : dropOnBelt();
}

void BaggingLine::touchEnded(Point touch) {
    if (dragMode != Drag::None) return releaseBag();
    if (trips(outletHandle, touch)) return openOutlet();
    // The sealer has coordinates of its own, so the touch is converted before its handle is
    // tested.
    if (trips(&crew.sealer->handle(), pointIn(*crew.sealer, touch))) return seal();
    // One handle does both jobs. `weight` is 0 before a filling and 20 after it, and shutValve()
    // sets it back to 0 for the next bag.
    if (trips(valveHandle, touch)) return weight == 0 ? openValve() : shutValve();
}

void BaggingLine::openOutlet() {
    const auto& [pattern, loopFrom, last] = product.outlet;
    crew.hand->dismiss();
    outletHandle->run(crank(1, 40));
    outletStream->run(wait(1), appear(), animate(frames(pattern, 1, last), 0.3),
                      forever(animate(frames(pattern, loopFrom, last), 0.3)));
    hopperFull->run(wait(1.3), scaleTo(1, 1), call(this, &BaggingLine::SetHand));
}

// Carrying a bag.

void BaggingLine::pickBag(Point touch) {
    playEffect("tap.mp3");
    crew.hand->dismiss();
    // A hint still pending from an earlier release would otherwise start in the middle of the
    // drag.
    cancel(&BaggingLine::SetHand);
    bag().setDepths({20, 20});
    bagTarget->show();
    if (step == Step::FullBag) {
        dragMode = Drag::FullBag;
        bagTarget->place(product.beltTarget);
        bag().place(touch);
        weightLabel->setText("00");
    } else {
        dragMode = Drag::EmptyBag;
        bagTarget->place(kScaleTarget);
    }
}

void BaggingLine::releaseBag() {
    if (dragMode == Drag::FullBag) {
        standOnScale();
        // Puts back the reading that pickBag() cleared. It is written out, so it has to change
        // together with kFullWeight.
        weightLabel->setText("20");
    } else {
        bag().place(kWaitingPlace);
    }
    letGo();
    once(product.hintDelay, &BaggingLine::SetHand);
}

void BaggingLine::letGo() {
    dragMode = Drag::None;
    bagTarget->hide();
}

void BaggingLine::standOnScale() {
    bag().place(kOnScale);
    // The flow was added at z 5, which puts the back at 4 and the front at 6, with the falling
    // product between them.
    bag().setDepths({flow->z() - 1, flow->z() + 1});
}

void BaggingLine::dropOnScale() {
    if (product.dropSound) playEffect(product.dropSound);
    letGo();
    disarm(bag().front);
    standOnScale();
    step = Step::Valve;
    // Moves `step` on to FullBag while the bag is still empty. That does no harm to the drag
    // logic, because the bag has been disarmed above and can't be picked up during the filling.
    SetHand();
}

// Filling.

void BaggingLine::openValve() {
    crew.hand->dismiss();
    valveHandle->run(crank(1, 40));
    flow->open();
    bag().fill->run(wait(1), scaleTo(1, 6));
    // Twenty ticks of 0.3 seconds make 6 seconds, the time in which the fill grows, so the counter
    // and the picture keep pace. Changing one means changing the other.
    every(0.3, &BaggingLine::SetWait, {.first = 1, .times = kFullWeight});
}

void BaggingLine::SetWait() {
    if (product.tickSound) playEffect(product.tickSound);
    ++weight;
    weightLabel->setText((weight < 10 ? "0" : "") + std::to_string(weight));
    if (weight < kFullWeight) return;
    flow->bagIsFull();
    // Set back from FullBag, so that SetHand() offers the valve a second time, now for shutting
    // it.
    step = Step::Valve;
    SetHand();
}

void BaggingLine::shutValve() {
    crew.hand->dismiss();
    valveHandle->run(crank(1, -40));
    flow->shut();
    weight = 0;
    once(1, &BaggingLine::ToolComplet);
}

void BaggingLine::ToolComplet() {
    StepSparkle(*this, kOnScale);
    SetHand();
}

// Sealing.

void BaggingLine::dropOnBelt() {
    letGo();
    disarm(bag().front);
    bag().place(kOnBelt);
    bag().setDepths({1, 3});
    bag().run(moveTo({product.sealingX, kOnBelt.y}, 2));
    beltPiece1->run(SoundAction("machine_4.mp3", 2));
    for (Sprite* piece : {beltPiece1, beltPiece2}) piece->run(moveBy({100, 0}, 2));
    for (Sprite* wheel : wheels) wheel->run(rotateBy(360, 2));
    // The instruction is spoken for the first bag and not repeated.
    if (bagNo == 1) run(wait(2), VoiceOver(product.sealVoice.file, product.sealVoice.seconds));
    step = Step::Seal;
    // The bag needs 2 seconds to reach the sealer, so the handle is offered on its arrival.
    once(2, &BaggingLine::SetHand);
}

void BaggingLine::seal() {
    crew.hand->dismiss();
    crew.sealer->pinch();
    const Action underJaws = sequence(wait(0.3), moveBy({120, 0}, 0.5));
    // After 0.8 seconds the front vanishes and the back takes on the closed picture, so from there
    // a single sprite stands for the whole bag.
    bag().front->run(underJaws, vanish());
    bag().back->run(underJaws, showPicture(product.bag.closed), wait(0.1), moveTo({1400 + iphone5pos, kOnBelt.y}, 5));
    runBeltOut();
    once(1.7, &BaggingLine::NextBag);
}

void BaggingLine::runBeltOut() {
    beltPiece1->run(wait(product.beltSoundDelay), SoundAction("machine_4.mp3", 8));
    // dropOnBelt() has moved both pieces by 100, to 1100 and 386, so the first leg is 614 for both
    // and they stay 714 apart. Whichever piece reaches the right end jumps to the left one. After
    // 8 seconds of travel they are back at the middle and the left, ready for the next bag.
    beltPiece1->run(wait(0.8), moveTo(kBeltRight, 4), moveTo(kBeltLeft), moveTo(kBeltMiddle, 4));
    beltPiece2->run(wait(0.8), moveTo(kBeltMiddle, 4), moveTo(kBeltRight, 4), moveTo(kBeltLeft));
    // Four turns of 2 seconds cover the two legs of 4 seconds that the belt travels.
    for (Sprite* wheel : wheels) wheel->run(wait(0.8), repeat(4, rotateBy(360, 2)));
}

void BaggingLine::NextBag() {
    if (bagNo == kBags) {
        step = Step::Done;
        return once(0.8, &BaggingLine::finish);
    }
    ++bagNo;
    bag().run(moveTo(kWaitingPlace, 0.5));
    step = Step::EmptyBag;
    once(0.8, &BaggingLine::SetHand);
}

void BaggingLine::finish() {
    outletStream->stopActions();
    outletStream->hide();
    crew.frame->LevelComplet(*this);
}

// Hints.

void BaggingLine::SetHand() {
    // Control steps move on as they are offered, so a repeated call doesn't offer the same handle
    // twice. The two bag steps stay as they are, because releaseBag() calls for the same hint
    // again after a failed drag.
    switch (step) {
        case Step::Outlet: step = Step::EmptyBag; return offerControl(crew.hand, outletHandle);
        case Step::EmptyBag: return askForDrag(kHandAtWaitingPlace, kHandAtScale, 1);
        case Step::Valve: step = Step::FullBag; return offerControl(crew.hand, valveHandle);
        case Step::FullBag: return askForDrag(kHandAtScale, product.beltTarget + kHandPastBeltTarget, 1.5);
        case Step::Seal: step = Step::Sealing; return offerControl(crew.hand, &crew.sealer->handle());
        default: return;
    }
}

void BaggingLine::askForDrag(Point from, Point to, double seconds) {
    arm(bag().front);
    // The points are given within this line, so its resting place is added to get the position for
    // the hand.
    crew.hand->demonstrate({.from = from + kRest, .to = to + kRest, .seconds = seconds, .toAngle = 10, .rest = 0});
}

}  // namespace game
