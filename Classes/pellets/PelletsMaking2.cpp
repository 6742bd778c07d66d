/*
 * Plays two stages on two layers, a dryer and then a cyclone that waits off to the right.
 * stepCount names the current task, which is either a drag, of the pot or of a match, or a tap on
 * the one control that control() returns. Each task ends in ToolComplet, which adds the sparkle,
 * moves stepCount on and has SetHand arm and point out the next thing a second later. At the end
 * of a stage the next button comes up instead, and MoveToNext slides the cyclone in or leaves the
 * scene.
 */
#include "PelletsMaking2.h"

#include "PelletsMaking3.h"
#include "PlantControls.h"

namespace game {
namespace {

/// Where each chip lies in the pot, in the pot's own space.
constexpr Point Pot2_Waste[] = {
    {42.64, 184.34}, {51.24, 166.43}, {58.21, 196.34}, {61.13, 176.4},   {67.61, 163.91}, {44, 195},  {55, 186},
    {73, 196},       {79, 166},       {81, 180},       {87, 156},        {89, 196},       {92, 176},  {103, 209},
    {107, 155},      {109, 179},      {113, 198},      {117, 187},       {121, 161},      {127, 171}, {129, 183},
    {130, 208},      {140, 194},      {150, 211.82},   {141, 173},       {150, 161},      {152, 190}, {163, 166},
    {166, 182},      {168, 196},      {173, 207},      {175, 156},       {186, 178},      {190, 161}, {198, 199},
    {202, 177},      {205, 163},      {218, 196},      {223, 169},       {66, 205},       {72, 172},  {72, 188},
    {82, 208},       {83, 188},       {91, 167},       {97, 155},        {97, 186},       {102, 197}, {112, 167},
    {123, 200},      {135, 163},      {142, 203},      {145, 185},       {152, 172},      {159, 157}, {159, 203},
    {175, 189},      {179, 169},      {183, 197},      {185, 207},       {190, 194},      {191, 170}, {237.85, 180},
    {195, 187},      {210, 189},      {210, 204},      {140, 153.94},    {211, 177},      {215, 163}, {224, 181},
    {234, 168},      {234, 194},      {45.24, 169.91}, {100.69, 165.94},
};

/// Where it lands in the dryer's hopper.
constexpr Point Machine2_Waste[] = {
    {185.47, 571.1},  {229.41, 561.61}, {217.9, 578.07},  {249.35, 577.58}, {286.32, 577.58}, {212, 567},
    {361.22, 579.61}, {280, 591},       {210, 589},       {414, 578},       {356, 592},       {229, 583},
    {196, 580},       {386, 575},       {319, 567},       {391, 567},       {331, 567},       {160, 569},
    {424, 575},       {319, 588},       {140, 576},       {169, 582},       {379, 593},       {345, 574},
    {446.01, 580},    {150, 586},       {361.22, 579.61}, {176, 589},       {399, 579},       {310, 600.52},
    {303, 570},       {361.22, 579.61}, {412, 587},       {128.57, 580},    {271, 578},       {217, 593},
    {338, 569},       {403, 590},       {260, 571},       {341, 590},       {412, 569},       {246, 594},
    {239, 597},       {311, 580},       {361.22, 579.61}, {330, 584},       {304, 587},       {173, 568},
    {374, 579},       {255, 599},       {254, 591},       {360, 568},       {281, 568},       {157, 579},
    {429, 584},       {258, 581},       {290, 598},       {369, 594},       {267, 585},       {201, 586},
    {238, 580},       {292, 567},       {190, 593},       {233, 592},       {187, 582},       {336, 597},
    {243, 568},       {372, 569},       {323, 597},       {202, 570},       {387, 585},       {231, 571},
    {293.78, 584.55}, {267.84, 600.04},
};

// The hopper point lies among the landing places in Machine2_Waste, and the pot's drag and pour
// are measured against this layout.
constexpr PouringPot::Layout kPot{
    .home = {821.5, 151.83}, .shadow = {780.65, 109.36}, .ring = {90.14, 628}, .hopper = {287, 580}, .z = 0};
constexpr Point kPotLip{270.2, 216.19};
constexpr Point kHopperThroat{253.41, 519.7};
constexpr Point kPowderPot{833.5, 135.86};
/// The windows along the way to the cyclone, one behind each control from handle C to handle E.
constexpr Point kPanes[] = {{151, 396}, {487, 354}, {641.7, 344}, {835, 566}};

constexpr HintHand::Drag kPotHint{{670, 145.35}, {240, 554.15}, 1.5, 80, 0, /*rest*/ 0.2};
constexpr HintHand::Drag kMatchHint{{463.52, 434.83}, {256.49, 203.23}, 1, 0, -50, /*rest*/ 0.2};

}  // namespace

PelletsMaking2::PelletsMaking2() {
    addSprite("common_bg2.png", kCentre, {.scale = kWide});
    dryerLayer = addLayer();
    buildDryer();
    buildDryerPipes();
    pot.build(*dryerLayer, kPot);
    SetValue();
    // The anchor at the bottom right corner makes the match stretch up and to the left of the
    // touch, so its head can reach the fire ahead of the finger.
    heldMatch = dryerLayer->addSprite("pellets_matches2.png", {}, {.z = 3, .anchor = {1, 0}, .shown = false});
    cycloneLayer = addLayer({1300, 0});
    buildCyclone();
    buildCycloneControls();
    hand = HintHand::addTo(*this, /*z*/ 600);
    nextButton = NextButton::addTo(*this, /*z*/ 50, [this] { MoveToNext(); });

    run(wait(1), VoiceOver("Step_8_2.mp3", 3.09));
    once(1, &PelletsMaking2::SetHand);
}

void PelletsMaking2::buildDryer() {
    Layer& stage = *dryerLayer;
    stage.addSprite("pellets_Sawdust_Dryer_Shadow.png", {128.73, 118.35});
    stage.addSprite("pellets_Sawdust_Dryer_Shadow2.png", {284.37, 356.44});
    stage.addSprite("pellets_Sawdust_Dryer.png", {275.94, 341.52});
    stage.addSprite("pellets_Sawdust_Dryer_Front.png", {287.29, 555.13}, {.z = 3});
    // Made disarmed, like the matches box and the cyclone's handle. SetHand arms each when its
    // step comes, so an early touch does nothing.
    dryerHandle = stage.addSprite("pellets_Sawdust_DryerHandle_off.png", {174.61, 370.95}, {.opacity = kDisarmed});
    stage.addSprite("pellets_fire_Wood.png", {258.92, 205.74});
    fireLight = stage.addSprite("pellets_fire_animfire_light.png", {242.87, 283.08}, {.shown = false});
    fireFlame = stage.addSprite("pellets_fire_anim1.png", {254.87, 292.07}, {.shown = false});
    // The flame flickers from the start but is hidden, so lighting the fire only has to show it.
    fireFlame->run(forever(animate(frames("pellets_fire_anim%d.png", 1, 4), 0.1)));
    matchesBox = stage.addSprite("pellets_matchesBox.png", {462.55, 487.76}, {.opacity = kDisarmed});
}

void PelletsMaking2::buildDryerPipes() {
    Layer& stage = *dryerLayer;
    stage.addSprite("Fire_PipeShadow.png", {747.57, 424.37});
    stage.addSprite("Fire_Pipe.png", {753.08, 421.37});
    stage.addSprite("org_pipe.png", {1144.08, 218.63});
    handleA = addHandle(stage, {658.24, 436.85});
    handleB = addHandle(stage, {938.88, 396.4});
}

// Fills the pot with chips. Their twins wait out of sight, behind the hopper's near wall.
void PelletsMaking2::SetValue() {
    // The loop reads both tables with one index, so a place added to one table needs a partner in
    // the other and a matching kChipCount, which is 74 here.
    static_assert(std::size(Pot2_Waste) == kChipCount && std::size(Machine2_Waste) == kChipCount);
    for (int i = 0; i < kChipCount; ++i) {
        // The pictures repeat every ten chips: chips 0 and 10 both use number 1, and chip 9 uses
        // number 10. A chip and its twin share one picture.
        const std::string picture = numbered("pellets_wood_cut%d.png", i % 10 + 1);
        heapPiece[i] = dryerLayer->addSprite(picture, kHopperThroat);
        potPiece[i] = pot.sprite().addSprite(picture, Pot2_Waste[i]);
    }
}

void PelletsMaking2::buildCyclone() {
    Layer& stage = *cycloneLayer;
    stage.addSprite("phase3_Shadow.png", {510.05, 442.29});
    stage.addSprite("pellet_3pipe_1.png", {185.96, 426.88});
    stage.addSprite("cyclone_sepat_leg.png", {834.96, 330.01});
    stage.addSprite("Pot_Shadow.png", {784.05, 107.41});
    stage.addSprite("Common_Pot.png", kPowderPot);
    // The spinning part starts at scale 0 and the powder below at opacity 0; openCyclone brings
    // both into view.
    cycloneSpin = stage.addSprite("cyclone_sepat1.png", {832.53, 340.96}, {.anchor = {0.5, 1}, .scale = 0});
    powder = stage.addSprite("pellets_wood_Powder.png", {834.96, 155.32}, {.anchor = {0.5, 0.1}, .opacity = 0});
    stage.addSprite("cyclone_sepat_Hot_Air_Dryer.png", {834.96, 525.7});
    stage.addSprite("Common_Pot_Front.png", kPowderPot);
    stage.addSprite("pellet_3pipe_2.png", {667.32, 414.89});
    stage.addSprite("cyclone_sepatMOter.png", {480.55, 224.71});
    for (int i = 0; i < std::ssize(panes); ++i) {
        panes[i] = stage.addSprite(numbered("cyclone_pane%d.png", i + 1), kPanes[i], {.opacity = 0});
    }
}

void PelletsMaking2::buildCycloneControls() {
    Layer& stage = *cycloneLayer;
    motor = addMotorSwitch(stage, {487.52, 188.72});
    handleC = addHandle(stage, {46.21, 396.4});
    handleD = addHandle(stage, {313.39, 349.95});
    handleE = addHandle(stage, {641.7, 475.76});
    cycloneHandle =
        stage.addSprite("cyclone_sepat_handle.png", {833.5, 324.5}, {.anchor = {0.1, 0.1}, .opacity = kDisarmed});
}

// Touches. A stage stands at the origin while it is played, so they need no converting.

void PelletsMaking2::touchBegan(Point touch) {
    // The pot and the match can't both be taken by one touch in practice, as the box is armed only
    // once the pouring step is over.
    if (pot.canBeTakenAt(touch)) pickPot();
    if (isArmed(matchesBox) && matchesBox->contains(touch)) strikeMatch(touch);
}

void PelletsMaking2::touchMoved(Point touch) {
    // Pouring starts as soon as the pot gets over the hopper, without waiting for the release. It
    // clears dragMode, so later moves and the release of the same touch leave the pot alone.
    if (dragMode == Drag::Pot && pot.carryTo(touch)) pourChips();
    if (dragMode == Drag::Match) carryMatch(touch);
}

void PelletsMaking2::touchEnded(Point touch) {
    nextButton->tryTap(touch, NextButton::Sounds::Stop);
    // A touch that was dragging ends here, so letting go over a control can't trip it as well.
    if (dragMode == Drag::Pot) return releasePot();
    if (dragMode == Drag::Match) return releaseMatch();
    // control() is null in the steps that are done by dragging and after the last one, hence the
    // first test.
    if (control() && trips(control(), touch)) workControl();
}

// The pot.

void PelletsMaking2::pickPot() {
    dismissHint();
    dragMode = Drag::Pot;
    pot.take();
    pot.lift();
    pot.sprite().setZ(10);
}

void PelletsMaking2::releasePot() {
    // A pot let go over the hopper still counts as poured. Anywhere else it goes home, and the
    // hint returns after 1.5 s.
    if (pot.isOverHopper()) return pourChips();
    dragMode = Drag::None;
    pot.putBack();
    once(1.5, &PelletsMaking2::SetHand);
}

void PelletsMaking2::pourChips() {
    dragMode = Drag::None;
    double delay = 0.7;
    // Counts down so that the chips added last, which lie on top of the heap, leave first.
    for (int i = kChipCount - 1; i >= 0; --i) {
        potPiece[i]->run(wait(delay), moveTo(kPotLip, 1), scaleTo(0));
        // The twin sets off from the hopper's throat at the moment the chip reaches the lip and
        // vanishes, one second after its start.
        heapPiece[i]->run(wait(delay + 1), moveTo(Machine2_Waste[i], 0.1));
        // About every second chip opens a new interval of 0.1 s, so the chips fall in uneven
        // bunches. With 74 chips the delay ends between 0.7 and 8.1 s, at about 4.4 s on average.
        if (randomBelow(2) == 0) delay += 0.1;
    }
    // The pot stays tipped until delay + 1, about when the last chip lands: a final delay of 4.4 s
    // gives 5.4 s. ToolComplet is called before the pot turns upright.
    const Action tip = together(rotateTo(80, 0.5, backInOut), wait(delay + 1));
    const Action tipping = sequence(tip, call(this, &PelletsMaking2::ToolComplet), rotateTo(0, 0.5, backInOut));
    pot.pour({131.49, 710.36}, tipping, /*secondsHome*/ 0.3);
    // Puts the pot behind the hopper's near wall, which has z 3. ToolComplet raises it to 4, in
    // front of the wall.
    pot.sprite().setZ(1);
    // Long enough for the slowest pour, which takes 8.1 + 1 = 9.1 s. For a shorter one,
    // ToolComplet cuts the sound off.
    pot.sprite().run(wait(0.5), SoundAction("sand_pouring.mp3", 9.98));
}

// The fire.

void PelletsMaking2::strikeMatch(Point touch) {
    playEffect("machis.mp3");
    dismissHint();
    dragMode = Drag::Match;
    heldMatch->place(touch);
    heldMatch->show();
}

void PelletsMaking2::carryMatch(Point touch) {
    heldMatch->place(touch);
    // The flame is still hidden at this point, but its position marks the spot to light.
    if (heldMatch->contains(fireFlame->position())) lightFire();
}

void PelletsMaking2::releaseMatch() {
    dropMatch();
    // The box stays armed after a miss, so another match can be struck at once. strikeMatch then
    // cancels this hint.
    once(1.5, &PelletsMaking2::SetHand);
}

void PelletsMaking2::dropMatch() {
    dragMode = Drag::None;
    heldMatch->hide();
    // The held match is kept for the next try, and a copy falls in its place. It needs the same
    // anchor to appear where the held one was, and it removes itself below the screen.
    Sprite* spent = addSprite("pellets_matches3.png", heldMatch->position(), {.z = 10, .anchor = {1, 0}});
    spent->run(moveTo({spent->position().x, -200}, 1), removeSelf());
}

void PelletsMaking2::lightFire() {
    // Keeps a second match from being struck once the fire burns.
    disarm(matchesBox);
    fireLight->show();
    fireFlame->show();
    fireSound.start("sc6_fire_amb1.mp3");
    // Ends the drag before the step moves on, so the coming release isn't taken for a miss by
    // releaseMatch.
    dropMatch();
    ToolComplet();
}

// The switches and handles.

Sprite* PelletsMaking2::control() const {
    switch (stepCount) {
        case Step::Dryer: return dryerHandle;
        case Step::HandleA: return handleA;
        case Step::HandleB: return handleB;
        case Step::HandleC: return handleC;
        case Step::HandleD: return handleD;
        case Step::Motor: return motor;
        case Step::HandleE: return handleE;
        case Step::Cyclone: return cycloneHandle;
        default: return nullptr;
    }
}

void PelletsMaking2::workControl() {
    dismissHint();
    switch (stepCount) {
        case Step::Dryer: return startDryer();
        case Step::Motor: return startMotor();
        case Step::Cyclone: return openCyclone();
        // The plain handles A to E share this branch, and control() can't be null in it because
        // touchEnded has checked.
        default: return control()->run(crank(1.5), call(this, &PelletsMaking2::ToolComplet));
    }
}

void PelletsMaking2::startDryer() {
    dryerHandle->run(wait(0.2), showPicture("pellets_Sawdust_DryerHandle_ON.png"));
    for (int i = 0; i < kChipCount; ++i) {
        // The chips sink one after another. The last, number 73, waits 0.3 + 10.95 = 11.25 s and
        // takes 0.6 s more, which gives the 11.85 s of the timer below. A change to the chip count
        // or the spacing must be carried over to it.
        heapPiece[i]->run(wait(0.3 + 0.15 * i), moveBy({0, -40}, 0.2), scaleTo(0, 0.4));
    }
    machineSound.start("dustremove.mp3");
    once(11.85, &PelletsMaking2::ToolComplet);
}

void PelletsMaking2::startMotor() {
    machineSound.start("machine_2.mp3");
    playEffect("button_pressed.mp3");
    motor->run(scaleTo(0.8, 0.3), scaleTo(1, 0.3), call(this, &PelletsMaking2::ToolComplet));
    // Runs beside the press, so the picture changes at 0.4 s, while the switch is growing back
    // between 0.3 and 0.6 s.
    motor->run(wait(0.4), showPicture(kMotorOn));
}

void PelletsMaking2::openCyclone() {
    cycloneHandle->run(HandleTurn());
    cycloneHandle->run(together(rotateTo(90, 0.4), moveTo({839.5, 327.01}, 0.4)));
    // Seven rounds of three pictures at 0.3 s make 6.3 s, so the spin ends at 0.4 + 0.2 + 6.3 =
    // 6.9 s. The powder's fade, 0.6 + 6.3, and its sound, 0.5 + 6.4, end at the same time.
    cycloneSpin->run(wait(0.4), scaleTo(1, 0.2), repeat(7, animate(frames("cyclone_sepat%d.png", 1, 3), 0.3)),
                     vanish());
    powder->run(wait(0.5), SoundAction("Pellet_Falling.mp3", 6.4));
    powder->run(wait(0.6), fadeTo(255, 6.3), call(this, &PelletsMaking2::ToolComplet));
}

// From step to step.

void PelletsMaking2::ToolComplet() {
    switch (stepCount) {
        case Step::Pour:
            stopAllEffects();
            StepSparkle(*this, kHopperThroat);
            pot.sprite().setZ(4);
            break;
        case Step::Fire: StepSparkle(*this, fireFlame->position()); break;
        case Step::Dryer:
            machineSound.stop();
            StepSparkle(*this, kHopperThroat);
            break;
        case Step::Cyclone:
            stopAllEffects();
            motor->setPicture(kMotorOff);
            [[fallthrough]];
        default: StepSparkle(*this, control()->position());
    }
    // This and the line below need the step that has just ended, so both come before stepCount is
    // changed.
    if (stepCount >= Step::HandleC && stepCount <= Step::HandleE) fillPane();

    const bool endsStage = stepCount == Step::HandleB || stepCount == Step::Cyclone;
    stepCount = static_cast<Step>(static_cast<int>(stepCount) + 1);
    // No hint is set at the end of a stage. After the dryer, slideToCyclone sets it once the
    // button has been tapped.
    if (endsStage) return nextButton->StageComplet();
    once(1, &PelletsMaking2::SetHand);
}

// Shows how far the material has come.
void PelletsMaking2::fillPane() {
    // HandleC gives pane 0 and HandleE pane 3. The motor's step lies between them and has a pane
    // too.
    panes[static_cast<int>(stepCount) - static_cast<int>(Step::HandleC)]->run(fadeTo(255, 0.5));
}

void PelletsMaking2::MoveToNext() {
    if (stepCount == Step::Finished) return replaceScene(PelletsMaking3::scene);
    slideToCyclone();
}

// The dryer goes a little further than the cyclone comes, and leaves the end of its pipe in view.
void PelletsMaking2::slideToCyclone() {
    // The dryer covers 1224 in 1.195 s, about 1024 a second, while the cyclone crosses the
    // screen's width in 1 s. Keep the two rates close, or the stages will drift apart as they
    // slide.
    dryerLayer->run(moveTo({-1224, 0}, 1.195));
    cycloneLayer->place({kScreen.width, 0});
    cycloneLayer->run(moveTo({}, 1));
    pot.hide();
    nextButton->withdraw();
    run(wait(1), VoiceOver("Step_8_3.mp3", 3.29));
    once(0.8, &PelletsMaking2::SetHand);
}

// Hints.

void PelletsMaking2::SetHand() {
    switch (stepCount) {
        case Step::Pour: return hand->demonstrate(kPotHint);
        // Arming goes with the hint, so the box can't be used before the hand shows it. The cases
        // below work the same way.
        case Step::Fire: arm(matchesBox); return hand->demonstrate(kMatchHint);
        case Step::Dryer: arm(dryerHandle); return hand->pointAt({159.53, 353.44});
        case Step::Finished: return;
        default: arm(control()); return hand->pointAt(control()->position() - Point{0, 40});
    }
}

void PelletsMaking2::dismissHint() {
    hand->dismiss();
    // Also drops a hint that is still waiting, for example after a miss, which would otherwise
    // come up in the middle of the new drag.
    cancel(&PelletsMaking2::SetHand);
}

}  // namespace game
