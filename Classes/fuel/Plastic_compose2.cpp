/*
 * Plays a refinery and then a bottling line, both driven by state. A released touch on the current
 * control starts its action, and ToolComplet moves state on for the refinery controls and for the
 * opening of a valve. Closing a valve instead sets state back to opening it, so that the same pair
 * of steps serves the next bottle. The bottles make two trips along the belt, one for filling and
 * one for capping. After each trip finishLine decides what follows, and the next button leads from
 * the refinery to the first trip and from there to the second.
 */
#include "Plastic_compose2.h"

#include "PlantControls.h"

namespace game {
namespace {

constexpr Point kBottleStart{-130 - iphone5pos, 343.95};
constexpr Point kUnderNozzle{617.87, 343.95};
constexpr Point kBottleEnd{1364, 343.95};
constexpr Point kHeadRaised{513.95, 720};
constexpr Point kValve{512.49, 699.34};

// Sets both the moves of the bottles and the timers that stop the belt, so a bottle comes to rest
// as the belt does.
constexpr double kRideSeconds = 5;
constexpr double kPourSeconds = 3;
constexpr double kFullPercent = 70;     ///< How far up its picture the oil stands in a full bottle.
constexpr double kRestartDelay = 0.31;  ///< From the closing of a valve until the belt moves on.
constexpr int kSparkleZ = 800;

}  // namespace

// Both halves get the same action, which keeps them together. The cap is a child of the back and
// the oil a child of the front, so they ride along.
void Plastic_compose2::Bottle::run(const Action& action) const {
    back->run(action);
    front->run(action);
}

Plastic_compose2::Plastic_compose2() {
    machineSound.start("machine_6.mp3");
    buildMachine();
    buildLine();
    hand = HintHand::addTo(*this, /*z*/ 600);
    nextButton = NextButton::addTo(*this, /*z*/ 50, [this] { MoveToNext(); });
    SetHand();
}

void Plastic_compose2::buildMachine() {
    addSprite("common_bg2.png", kCentre, {.scale = kWide});
    addSprite("Plastic_WasteMachin2shadow.png", {517.03, 166.26});
    addSprite("plastic_Shadow.png", kCentre);
    addSprite("Plastic_WasteMachin2.png", kCentre);
    handleA = addHandle(*this, {126.62, 346.95});
    handleB = addHandle(*this, {764.11, 239.14});
    motor1 = addMotorSwitch(*this, {378.24, 244.16});
    motor2 = addMotorSwitch(*this, {538.43, 399.89});
    addSprite("ploastic_com2_pipe_i5.png", {-138.46, 421.05});
    addSprite("org2_iphon5_3.png", {1114.47, 237.76});
}

void Plastic_compose2::buildLine() {
    // The line is built in full at scale 0 and stays out of sight until startBottling enlarges it.
    lineLayer = addLayer({}, {.z = 5, .scale = 0});
    lineLayer->addSprite("common_bg2.png", kCentre, {.scale = kWide});
    conveyor.build(*lineLayer);
    // The backs are added before the nozzle and the fronts after it, in a second loop, so that the
    // nozzle dips between the two halves. The oil also needs the back's picture, which exists by
    // then.
    for (Bottle& one : bottles) {
        one.back = lineLayer->addSprite("Plastic_Waste_Bottel_back.png", kBottleStart);
        one.cap = one.back->addSprite("Plastic_Waste_Bottel_cap.png", {53.37, 251.33}, {.shown = false});
    }
    filling = lineLayer->addSprite("Plastic_Waste_filling.png", kHeadRaised, {.anchor = {0.5, 1}});
    fillCap = lineLayer->addSprite("Plastic_Waste_fillCap.png", kHeadRaised, {.anchor = {0.5, 1}, .shown = false});
    lineLayer->addSprite("Pipe_Part.png", {513.95, 647.46}, {.anchor = {0.5, 1}});
    lineLayer->addSprite("Plastic_Waste_Pipe.png", kValve);
    // Both levers stand on the same spot, and one of them is shown at a time: the first for
    // filling, the second for capping.
    valve1 = addPipeLever(*lineLayer, kValve);
    valve2 = addPipeLever(*lineLayer, kValve);
    valve2->hide();
    for (Bottle& one : bottles) {
        one.front = lineLayer->addSprite("Plastic_Waste_Bottel_front.png", kBottleStart);
        one.oil = one.front->add(std::make_unique<ProgressBar>(one.back->picture()), one.front->size().centre());
    }
    lineLayer->addSprite("org2_iphon5_3.png", {-154.02, 701.37});
    lineLayer->addSprite("org2_iphon5_3.png", {1179.1, 701.37})->setMirrored(true);
}

void Plastic_compose2::touchEnded(Point touch) {
    nextButton->tryTap(touch);
    if (!trips(control(), touch)) return;
    hand->dismiss();
    switch (state) {
        case State::Motor1: return switchOn(motor1);
        case State::Motor2: return switchOnMotor2();
        case State::OpenValve1: return fillBottle();
        case State::CloseValve1: return closeValve(valve1, filling);
        case State::OpenValve2: return openValve(valve2, fillCap, /*lowerBy*/ 35, 1.5);
        case State::CloseValve2: return capBottle();
        // Both refinery handles end up here, as control() already tells them apart.
        default: return turnHandle(control());
    }
}

// The refinery.

void Plastic_compose2::turnHandle(Sprite* handle) {
    handle->run(crank(1), call(this, &Plastic_compose2::ToolComplet));
}

void Plastic_compose2::switchOn(Sprite* motor) {
    playEffect("button_pressed.mp3");
    motor->run(scaleTo(0.8, 0.2), showPicture(kMotorOn), wait(0.1), scaleTo(1, 0.2),
               call(this, &Plastic_compose2::ToolComplet));
}

void Plastic_compose2::switchOnMotor2() {
    machineSound.stop();
    // This has to come before switchOn, whose button click it would otherwise cut off.
    stopAllEffects();
    machineSound.start("machine_5.mp3");
    switchOn(motor2);
}

// The bottling line.

void Plastic_compose2::startBottling() {
    machineSound.stop();
    nextButton->withdraw();
    lineLayer->run(scaleTo(1, 0.2));
    conveyor.start(/*gearDelay*/ 0);
    // The bottle waits until the belt, which takes 1.1 s to get going, is moving. It arrives at
    // 1.6 + 5 = 6.6 s, when offerBottle stops the belt.
    bringBottle(0, /*after*/ 1.6);
    run(wait(1.6), VoiceOver("Step_7_3.mp3", 3.79));
}

void Plastic_compose2::startCapping() {
    nextButton->withdraw(1200);
    filling->hide();
    valve1->hide();
    fillCap->show();
    valve2->show();
    for (const Bottle& one : bottles) {
        // With the front gone, the back's picture of a full bottle is what travels on the second
        // trip. The backs return to the start because the first trip left them at kBottleEnd.
        one.front->hide();
        one.back->place(kBottleStart);
    }
    conveyor.start(/*gearDelay*/ 1.1);
    bringBottle(0, /*after*/ 1.6);
}

void Plastic_compose2::bringBottle(int index, double after) {
    // From here on bottle() means the new bottle, so anything meant for the previous one must have
    // been started before this call.
    bottleIndex = index;
    bottle().run(sequence(wait(after), moveTo(kUnderNozzle, kRideSeconds)));
    once(after + kRideSeconds, &Plastic_compose2::offerBottle);
}

void Plastic_compose2::fillBottle() {
    openValve(valve1, filling, /*lowerBy*/ 45, kPourSeconds);
    valve1->run(wait(0.2), SoundAction("Oil_Pouring.mp3", kPourSeconds));
    bottle().oil->run(wait(0.2), fillTo(kFullPercent, kPourSeconds));
}

void Plastic_compose2::capBottle() {
    // The cap must be started before closeValve, which goes on to sendBottleOn and may change
    // bottleIndex to the next bottle.
    bottle().cap->run(wait(kRestartDelay), appear());
    closeValve(valve2, fillCap);
}

void Plastic_compose2::openValve(Sprite* valve, Sprite* head, double lowerBy, double seconds) {
    playEffect("button_pressed.mp3");
    valve->run(flick(kLeverOn), wait(seconds), call(this, &Plastic_compose2::ToolComplet));
    // The head hangs from its top edge at y 720: it comes down to 675 for filling and to 685 for
    // capping.
    head->run(wait(0.3), moveTo(kHeadRaised - Point{0, lowerBy}, 0.3));
}

void Plastic_compose2::closeValve(Sprite* valve, Sprite* head) {
    playEffect("button_pressed.mp3");
    // Steps back from closing to opening, 5 to 4 or 7 to 6. This is right even after the last
    // bottle, because finishLine uses the value to tell which trip has ended.
    state = valve == valve1 ? State::OpenValve1 : State::OpenValve2;
    valve->run(flick(kLeverOff));
    head->run(wait(0.3), moveTo(kHeadRaised, 0.2));
    sendBottleOn();
}

void Plastic_compose2::sendBottleOn() {
    run(wait(kRestartDelay), call(&conveyor, &BottleBelt::resume));
    // The bottle leaves while the next one comes in, and both stop at 0.31 + 5 = 5.31 s. The
    // leaving one must be started first, since bringBottle changes bottleIndex. With index 1 there
    // is no next bottle, and finishLine is timed for the same moment.
    bottle().run(sequence(wait(kRestartDelay), moveTo(kBottleEnd, kRideSeconds)));
    if (bottleIndex + 1 < std::ssize(bottles)) return bringBottle(bottleIndex + 1, kRestartDelay);
    once(kRestartDelay + kRideSeconds, &Plastic_compose2::finishLine);
}

void Plastic_compose2::StopRolling() {
    conveyor.pause();
    stopAllEffects();
}

void Plastic_compose2::offerBottle() {
    StopRolling();
    SetHand();
}

void Plastic_compose2::finishLine() {
    StopRolling();
    // Still at OpenValve1 means that the filling trip is over, so capping comes next. Otherwise
    // the capping trip has ended, and with it the level.
    if (state == State::OpenValve1) {
        state = State::OpenValve2;
        nextButton->StageComplet();
    } else {
        state = State::Done;
        frame.LevelComplet(*this, kSparkleZ);
    }
}

// Steps.

Sprite* Plastic_compose2::control() const {
    switch (state) {
        case State::HandleA: return handleA;
        case State::Motor1: return motor1;
        case State::Motor2: return motor2;
        case State::HandleB: return handleB;
        case State::OpenValve1:
        case State::CloseValve1: return valve1;
        default: return valve2;
    }
}

void Plastic_compose2::ToolComplet() {
    // Beyond the refinery, this runs when a valve has been open for its time, so the sparkle goes
    // to the bottle rather than to the lever.
    const Sprite* finished = state <= State::HandleB ? control() : bottle().back;
    StepSparkle(*this, finished->position(), kSparkleZ);
    state = static_cast<State>(static_cast<int>(state) + 1);
    // The refinery is finished. No hint is set here, since the first bottle has yet to arrive and
    // offerBottle will give it.
    if (state == State::OpenValve1) return nextButton->StageComplet();
    once(1, &Plastic_compose2::SetHand);
}

void Plastic_compose2::SetHand() {
    // An open lever hangs down.
    const bool open = state == State::CloseValve1 || state == State::CloseValve2;
    offerControl(hand, control(), /*below*/ open ? 80 : 40);
}

void Plastic_compose2::MoveToNext() {
    // The button appears twice: after the refinery, with the state at OpenValve1, and after
    // filling, with OpenValve2.
    if (state == State::OpenValve1) return startBottling();
    startCapping();
}

}  // namespace game
