/*
 * Plays two stages in one scene. On `curingLayer` the conveyor, the stove and the steam lamp are
 * started in turn: `SetHannd` arms one control, and the handlers of the first two schedule its
 * next call. The lamp's descent ends in `ToolComplet`, which reports to the next button.
 * `MoveToNext` then slides this stage out and `baggingLine` in, handing over the frame, the hand
 * and the sealer.
 */
#include "Organic_Compost2.h"

#include "Converter.h"
#include "PlantControls.h"

namespace game {
namespace {

constexpr BaggingLine::Product kCompost{
    .bag = {"organic_packetBack.png", "organic_packetFront.png", "organic_packeClose.png", "organic_packefill.png",
            /*fillLevel*/ 110},
    .outlet = {"organic_Pot_pipe_dust%d.png", /*loopFrom*/ 1, /*last*/ 4},
    .heap = "organic_hopper_fulldust.png",
    .heapFoot = {235.41, 466.28},
    .wheelSpacing = 60,
    .beltTarget = {503.57 + iphone5pos, 186.28},
    .sealingX = 650 + iphone5pos,
    .targetZ = 30,
    .hintDelay = 0.3,
    .beltSoundDelay = 0,
    .sealVoice = {"Step_6_7.mp3", 1.83},
    .dropSound = "effect_slurp.mp3",
    .tickSound = "step5_rotate.mp3",
};

constexpr Point kConverterOutlet{80, 346.47};
// Level with the outlet, so that a lump rides straight along the belt before it hops.
constexpr Point kBeltEnd{674.29, kConverterOutlet.y};
constexpr Point kLandings[] = {{858.95, 273.59}, {813.07, 272.13}, {764.11, 277.08}};
constexpr Point kStove{801.07, 167.8};
constexpr Point kHotPlate{803.51, 192.28};
constexpr Point kPot{801.07, 269.62};

/// The compost that runs from the hopper into a bag.
class CompostStream : public HopperFlow {
public:
    void open() override {
        // Drops a `shut` that may still be waiting, which would scale the stream away after it had
        // opened, and the old frame loop, which `shut` leaves running at scale 0.
        stream->stopActions();
        stream->run(wait(1), scaleTo(1, 0.2), forever(animate(frames("organic_hopp_dust%d.png", 1, 4), 0.3)));
    }

    void shut() override { stream->run(wait(1), scaleTo(0)); }

private:
    // Anchored at its top edge, so it grows downwards from the hopper.
    Sprite* stream = addSprite("organic_hopp_dust1.png", {229.41, 368.92}, {.anchor = {0.5, 1}, .scale = 0});
};

Sprite* addLump(Node& layer) {
    // Depth 5 is above the belt and the pot's back at 4, but below the pot's front at 7 and the
    // converter's front at 8: a lump comes out from behind the one and drops behind the other.
    return layer.addSprite(numbered("organic_Compost%d.png", 1 + randomBelow(3)), kConverterOutlet, {.z = 5});
}

}  // namespace

Organic_Compost2::Organic_Compost2() {
    addSprite("common_bg2.png", kCentre, {.scale = kWide});
    curingLayer = addLayer({460, 0});
    baggingLine = BaggingLine::addTo(*this, /*z*/ 0, kCompost, std::make_unique<CompostStream>());
    buildConverter();
    buildConveyor();
    buildStove();
    buildCeiling();
    hand = HintHand::addTo(*this, /*z*/ 600);
    nextButton = NextButton::addTo(*this, /*z*/ 50, [this] { MoveToNext(); });

    // The stage starts 460 to the right and rests after 1 s, before the voice and the first hint
    // at 1.2 s.
    curingLayer->run(moveTo({0, 0}, 1));
    run(wait(1.2), VoiceOver("Step_6_5.mp3", 2.6));
    once(1.2, &Organic_Compost2::SetHannd);
}

void Organic_Compost2::buildConverter() {
    // A temporary is enough, as this scene never changes the converter; the sprites stay with the
    // layer.
    Converter().build(*curingLayer, {-55, 270}, "MachinFront2.png", /*frontZ*/ 8);
    curingLayer->addSprite("organic_Machine_Door_side2.png", {211.9, 451.28});
    // These lie at the outlet from the start and do not move; the travelling lumps come from
    // `JanretCompos`.
    for (int k = 0; k < 10; ++k) addLump(*curingLayer);
}

void Organic_Compost2::buildConveyor() {
    belt = curingLayer->addSprite("organic2_roller_anim1.png", {413.9, 258.68}, {.z = 4});
    curingLayer->addSprite("organic_Machin_Roller3.png", {415.21, 259.16}, {.z = 4});
    curingLayer->addSprite("organic_Machin_Roller1.png", {394.93, 287.61}, {.z = 8});
    for (int k = 0; k < std::ssize(wheels); ++k) {
        // The wheels reach from 130 to 670, so the last stands just before `kBeltEnd`, where the
        // lumps jump off.
        wheels[k] = curingLayer->addSprite("sorting_Roller_part6.png", {130.0 + 60 * k, 289.07}, {.z = 8});
    }
    curingLayer->addSprite("organic_Machin_Roller5.png", {420, 259.65}, {.z = 8});
    motor = addMotorSwitch(*curingLayer, {406.44, 221.71}, /*z*/ 8);
}

void Organic_Compost2::buildStove() {
    curingLayer->addSprite("organic_Stove_base.png", kStove, {.z = 4});
    curingLayer->addSprite("organic_Stove_normal.png", kHotPlate, {.z = 4});
    // Lies over the cold plate, invisible until `lightStove` fades it in.
    heatGlow = curingLayer->addSprite("organic_Stove_Heat.png", kHotPlate, {.z = 4, .opacity = 0});
    curingLayer->addSprite("organic_Stove_Stand.png", kStove, {.z = 4});
    curingLayer->addSprite("organic_Pot_Back.png", kPot, {.z = 4});
    curingLayer->addSprite("organic_Pot_Front.png", kPot, {.z = 7});
    stoveSwitch = curingLayer->addSprite("organic_Stove_Off.png", {802.53, 129.86}, {.z = 7, .opacity = kDisarmed});
    potPipe = curingLayer->addSprite("organic_Pot_pipe_Back.png", {1060, 245.62}, {.z = 7, .scale = {1.2, 1}});
}

// The ceiling pipe stays while the stages slide. The sealer takes the steam lamp's place on it.
void Organic_Compost2::buildCeiling() {
    steamLamp = addSprite("top_light.png", {803.99, 584.07});
    steamPipe = addSprite("Pipe_Part.png", {798.97, 686.91}, {.anchor = {0.5, 1}});
    addSprite("organic_topPipe.png", {517, 705});
    for (const double x : {-155.25, 1177.52}) addSprite("org2_iphon5_3.png", {x, 702});
    steamHandle = addPipeLever(*this, {797.99, 701});
    sealer = Sealer::addTo(*this);
    sealer->hide();
}

void Organic_Compost2::touchEnded(Point touch) {
    // The conveyor's sound has looped since `startConveyor` and ends with the tap that leaves this
    // stage.
    if (nextButton->tryTap(touch)) return machineSound.stop();
    // The motor and the stove switch are children of `curingLayer`, yet the touch is not
    // converted. That holds because the layer is back at the origin before `SetHannd` arms them.
    if (trips(motor, touch)) return startConveyor();
    if (trips(stoveSwitch, touch)) return lightStove();
    if (trips(steamHandle, touch)) return lowerSteamLamp();
}

void Organic_Compost2::startConveyor() {
    playEffect("button_pressed.mp3");
    hand->dismiss();
    motor->setPicture(kMotorOn);
    machineSound.start("machine_4.mp3");
    belt->run(forever(animate(frames("organic2_roller_anim%d.png", 1, 8), 0.1)));
    for (Sprite* wheel : wheels) wheel->run(spin(3));
    // The first lump sets off at 0.2 s and lands at 6.7 s, after 6 s on the belt and a jump of 0.5
    // s, so the stove's hint at 8.3 s finds compost in the pot. More lumps follow during the later
    // steps.
    every(3, &Organic_Compost2::JanretCompos, {.first = 0.2});
    once(8.3, &Organic_Compost2::SetHannd);
}

void Organic_Compost2::JanretCompos() {
    const Point landing = kLandings[randomBelow(std::ssize(kLandings))];
    compost.keep(addLump(*curingLayer))->run(moveTo(kBeltEnd, 6), jumpTo(landing, /*height*/ 80, 0.5));
}

void Organic_Compost2::lightStove() {
    playEffect("button_pressed.mp3");
    hand->dismiss();
    stoveSwitch->setPicture("organic_Stove_On.png");
    // The hint for the steam handle waits until the glow is full, after 2 s.
    heatGlow->run(fadeTo(255, 2), call(this, &Organic_Compost2::SetHannd));
}

void Organic_Compost2::lowerSteamLamp() {
    playEffect("button_pressed.mp3");
    hand->dismiss();
    steamHandle->run(flick(kLeverOn));
    // As a child of the lamp, the steam comes down with it.
    steamLamp->addParticles("steam.plist", {105, 10}, /*z*/ -1);
    steamLamp->run(moveTo({803.02, 467.25}, 3), call(this, &Organic_Compost2::ToolComplet));
}

void Organic_Compost2::SetHannd() {
    // `step` moves on before the hint is shown, so each call gives the next one: the first arms
    // the motor, and the call that `startConveyor` schedules finds Stove.
    switch (step) {
        case Step::Motor:
            step = Step::Stove;
            arm(motor);
            return hand->pointAt({401.75, 171.77});
        case Step::Stove:
            step = Step::Steam;
            arm(stoveSwitch);
            return hand->pointAt({861.06, 125.41}, -90);
        case Step::Steam: step = Step::Steaming; return offerControl(hand, steamHandle);
        case Step::Steaming: return;
    }
}

void Organic_Compost2::ToolComplet() {
    StepSparkle(*curingLayer, kPot);
    nextButton->StageComplet();
}

void Organic_Compost2::MoveToNext() {
    // These belong to the scene and not to `curingLayer`, so they would stay in view when it
    // slides out.
    for (Sprite* part : {steamPipe, steamLamp, steamHandle}) part->hide();
    sealer->show();
    nextButton->withdraw();
    curingLayer->run(moveTo({-kScreen.width - iphone5pos, 0}, 1.02));
    potPipe->run(wait(1), vanish());  // It is long enough to reach back into the screen.
    // Arrives after 1.17 s, just ahead of the voice at 1.2 s.
    baggingLine->slideIn(kScreen.width + iphone5pos, 1.17, {&frame, hand, sealer});
    run(wait(1.2), VoiceOver("Step_6_6.mp3", 5));
}

}  // namespace game
