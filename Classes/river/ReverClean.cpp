/*
 * Runs the river level: bin the waste on the bank, fish the rest out with a net, shut both drains
 * and clean the water. The end of the intro calls `SetTouch`, whose truck fills the river before
 * the first step starts. `beginStep` sets `step` and schedules `SetHand`, which arms the control
 * it points at; using that control leads to `ToolComplet`, which opens the next step. `dragState`
 * says what the finger holds, and `netted` is the number of the piece in the net, or 0.
 */
#include "ReverClean.h"

#include <utility>

#include "Cues.h"
#include "ReverClean2.h"
#include "Ripples.h"

namespace game {
namespace {

constexpr InfoText kIntro[] = {
    {"The world’s water is becoming increasingly degraded in quality, threatening the health of people and ecosystems "
     "and increasing the costs of treatment. ",
     {.size = 27, .width = 400, .offset = {30, 20}, .start = 0.5, .hold = 9}},
    {"Industry is a huge source of water pollution you have to stop dumping chemicals into water sources.",
     {.size = 27, .width = 550, .offset = {30, 10}, .start = 9.8, .hold = 8}},
    {"Stop trowing garbage in water,Design and build your own water filtering system.",
     {.size = 30, .width = 550, .offset = {30, 10}, .start = 18.4, .hold = 6}},
};

constexpr Point kBankSpot{258.92 - iphone5pos, 128.32};
// Indexed by piece number minus one; the first entry is the bank, so that piece 7, for example,
// belongs at (286.32, 330.01).
constexpr Point RiverSpots[] = {
    kBankSpot,        {709.15, 332.04}, {373.22, 425.34}, {534.54, 380.43}, {374.19, 345.98},
    {452.66, 253.65}, {286.32, 330.01}, {537.45, 316.55}, {927.31, 324.5},  {185.47, 390.89},
    {177.53, 355.95}, {791.51, 296.53}, {590, 262.16},    {292.8, 271.08},  {862.52, 234.68},
    {844.52, 355.95}, {549.45, 167.8},  {747.25, 166.83}, {716.28, 239.71}, {670.65, 377.7},
};

constexpr Point kRiver{520.43, 274.08};
constexpr Rect kSplashArea{637.81, 344.52, 786, 377.92};
constexpr Point kDustbin{61.28 - iphone5pos, 245.14};
constexpr Point kBinMouth{77.17 - iphone5pos, 310.07};
constexpr Point kNetRest{942.77, 586.58};

// From the finger that holds the net.
constexpr Point kToNetFront{-183, -53};
// The net hangs below and to the left of the finger: a touch at (400, 400) puts the contact box at
// (250, 310) and the catch at (220, 340).
constexpr Point kToContact{-150, -90};
constexpr Point kToCatch{-180, -60};

constexpr const char* kBinOpen = "rever_dusbinOpen.png";
constexpr const char* kBinShut = "rever_dustbinclose.png";

std::string wholePicture(int number) {
    return numbered("rever_waste%d.png", number);
}

/// All but the first three pieces lie half sunk.
std::string riverPicture(int number) {
    return number <= 3 ? wholePicture(number) : numbered("rever_waste%d_%d.png", number);
}

/// The tyre and the cardboard box must shrink more than the rest to fit.
double scaleInNet(int number) {
    return number == 9 || number == 13 ? 0.4 : 0.7;
}

}  // namespace

ReverClean::ReverClean() {
    buildRiver();
    buildFactory();
    buildFish();
    buildBank();
    truck = DumpTruck::addTo(*this);
    buildWaste();
    buildNet();
    hand = HintHand::addTo(*this, /*z*/ 100);
    intro = IntroPopup::addTo(*this, kIntro, [this] { SetTouch(); });
}

void ReverClean::buildRiver() {
    addSprite("bg_River_view.png", kCentre, {.scale = kWide});
    // Serves both as the clean water under the dirt and as the control of the last step, so it
    // starts disarmed.
    water = addRipples(*this, kRiver, {.scale = kWide, .opacity = kDisarmed});
    dirt = addSprite("rever_water_Dirt.png", kRiver, {.scale = kWide});
    addSprite("rever_bg_part2.png", {505, kCentre.y}, {.scale = kWide});
}

void ReverClean::buildFactory() {
    addSprite("rever_factory.png", {253.41, 660.43});
    addSprite("rever_factory.png", {-256.13, 660.67})->setMirrored(true);
    addSprite("rever_Pipe.png", {116.57, 535.18});
    addSprite("rever_Pipe.png", {305.29, 535.18});
    leftDrain.valve = addSprite("rever_pipe_handle.png", {98.09, 520.67}, {.opacity = kDisarmed});
    rightDrain.valve = addSprite("rever_pipe_handle.png", {286.8, 520.67}, {.opacity = kDisarmed});
    leftDrain.jet = addSprite("rever_pipe_dirtwater1.png", {77.17, 441.31});
    rightDrain.jet = addSprite("rever_pipe_dirtwater1.png", {265.4, 441.31});
    leftDrain.bubbles = addSprite("rever_Bubble.png", {82.69, 409.86});
    rightDrain.bubbles = addSprite("rever_Bubble.png", {263.94, 404.35});

    leftDrain.jet->run(forever(animate(frames("rever_pipe_dirtwater%d.png", 1, 3), 0.085)));
    // Runs the frames backwards and a little slower, so the two jets do not move in step.
    rightDrain.jet->run(forever(animate(frames("rever_pipe_dirtwater%d.png", 3, 1), 0.09)));
    leftDrain.bubbles->run(forever(appear(), wait(0.085), vanish(), wait(0.17)));
    rightDrain.bubbles->run(forever(vanish(), wait(0.18), appear(), wait(0.09)));
}

// They swim unseen until the water is clean, by when they have spread over the river.
void ReverClean::buildFish() {
    for (int n = 1; n <= std::ssize(fish); ++n) {
        const bool fromLeft = n <= 2;
        const double seconds = randomBetween(8, 15);
        const double x = fromLeft ? randomBetween(-10, 20) - iphone5pos : randomBetween(1030, 1080) + iphone5pos;
        const Point start{x, randomBetween(250, 350)};
        // Each fish turns at the far side of the river and is mirrored there, then mirrored back
        // at its start.
        const Point turn{fromLeft ? 1000 + iphone5pos : 10 - iphone5pos, start.y};
        Sprite* swimmer = fish[n - 1] = addSprite(numbered("rever_Fish_%d.png", n), start, {.opacity = 0});
        swimmer->run(forever(moveTo(turn, seconds), mirror(true), moveTo(start, seconds), mirror(false)));
        swimmer->run(forever(scaleTo({1, 0.9}, 0.3), scaleTo({0.9, 1}, 0.3), scaleTo(1, 0.3)));
    }
}

void ReverClean::buildBank() {
    addSprite("rever_bg_part.png", {285.83 - iphone5pos, 205});
    dustbin = addSprite(kBinShut, kDustbin);
    DropTarget = addSprite("putHint.png", kBinMouth, {.z = 800, .shown = false});
    ContactBox = addContactBox(*this);
}

void ReverClean::buildWaste() {
    waste[0] = addSprite(riverPicture(1), kBankSpot, {.z = 2, .scale = 0.7, .opacity = kDisarmed});
    for (int n = kFirstAfloat; n <= kWasteCount; ++n) {
        const Point splash{randomBetween(kSplashArea.left, kSplashArea.right),
                           randomBetween(kSplashArea.bottom, kSplashArea.top)};
        // Waits hidden at a random spot where the truck's load hits the water, until `RemovTruck`
        // shows it.
        waste[n - 1] = addSprite(riverPicture(n), splash, {.z = 2, .shown = false});
        WasteOrder[n - kFirstAfloat] = n;
    }
}

void ReverClean::buildNet() {
    netBack = addSprite("rever_nateback.png", {1300 + iphone5pos, kNetRest.y}, {.z = 5, .anchor = {0.9, 0.9}});
    netFront = addSprite("rever_natfront.png", kNetRest + kToNetFront, {.z = 8, .shown = false});
}

void ReverClean::SetTouch() {
    truck->arrive();
    once(3, &ReverClean::RemovTruck);
}

void ReverClean::RemovTruck() {
    truck->dump();
    for (int n = kFirstAfloat; n <= kWasteCount; ++n) {
        // Each piece appears just as its twin from the truck vanishes, then drifts to its place.
        // The slowest arrive at 0.8 + 1.2 = 2 s, well before the hint at 3 s makes the bank piece
        // available.
        piece(n)->run(wait(DumpTruck::splashTime(n)), appear(), moveTo(RiverSpots[n - 1], 1.2));
    }
    truck->run(wait(3), VoiceOver("Step_3_1.mp3", 1.9));
    beginStep(Step::BankPiece, /*hintDelay*/ 3);
}

// Touches.

void ReverClean::touchBegan(Point touch) {
    if (isArmed(bankPiece()) && bankPiece()->contains(touch)) return pickBankPiece();
    if (step == Step::Netting && netBack->contains(touch)) return pickNet();
}

void ReverClean::touchMoved(Point touch) {
    switch (dragState) {
        case Held::Nothing: return;
        case Held::BankPiece: return carryBankPiece(touch);
        case Held::Net: return carryNet(touch);
    }
}

void ReverClean::touchEnded(Point touch) {
    intro->trySkip(touch);
    // Cleared before anything else. `binBankPiece` and `finishNetting` clear it in mid-drag, so
    // that lifting the finger afterwards does not count as letting go of the piece or the net.
    switch (std::exchange(dragState, Held::Nothing)) {
        case Held::Nothing: return tapControls(touch);
        case Held::BankPiece: return releaseBankPiece();
        case Held::Net: return releaseNet();
    }
}

// The piece on the bank.

void ReverClean::pickBankPiece() {
    playEffect("tap.mp3");
    cancel(&ReverClean::SetHand);
    hand->dismiss();
    dustbin->setPicture(kBinOpen);
    bankPiece()->run(dip());
    dragState = Held::BankPiece;
}

void ReverClean::carryBankPiece(Point touch) {
    bankPiece()->place(touch);
    ContactBox->place(touch);
    if (ContactBox->meets(*DropTarget)) binBankPiece();
}

void ReverClean::binBankPiece() {
    dragState = Held::Nothing;
    // Must come before `dropIntoBin`, which ends in `ToolComplet`: there the netting step gives
    // the sparkle. `collected` stays at 0, since this piece is not part of the catch.
    step = Step::Netting;
    disarm(bankPiece());
    bankPiece()->stopActions();  // After a quick flick it is still growing, and would grow back out of the bin.
    dropIntoBin(bankPiece(), /*hopHeight*/ 30);
    netBack->run(wait(0.6), moveTo(kNetRest, 1, backInOut), forever(dip(1, 1.2)));
}

void ReverClean::releaseBankPiece() {
    dustbin->setPicture(kBinShut);
    bankPiece()->place(kBankSpot);
    once(0.2, &ReverClean::SetHand);
}

void ReverClean::dropIntoBin(Sprite* litter, double hopHeight) {
    playEffect("putdust.mp3");
    dustbin->run(wait(0.5), showPicture(kBinShut));
    dustbin->run(dip({1.2, 1}));
    // Takes the piece out of the running for `trawl` and for the netting hint.
    litter->setTag(kDone);
    litter->place(kBinMouth);
    litter->run(together(hop(hopHeight, 0.3), scaleTo(0, 0.3)));
    ToolComplet();
}

// The net.

void ReverClean::pickNet() {
    playEffect("tap.mp3");
    // Sliding in, bobbing or pulsing would fight with the finger, and may be cut off halfway here,
    // hence the fresh scale and rotation.
    netBack->stopActions();
    netBack->setScale(1);
    netBack->setRotation(0);
    netFront->place(netBack->position() + kToNetFront);  // The net may be caught while it is still sliding in.
    netFront->show();
    SetHand();
    dragState = Held::Net;
}

void ReverClean::carryNet(Point touch) {
    netBack->place(touch);
    netFront->place(touch + kToNetFront);
    ContactBox->place(touch + kToContact);
    if (!netFull()) return trawl();
    piece(netted)->place(touch + kToCatch);
    // The piece must finish its 0.4 s hop into the net first, or it would be binned while still
    // jumping.
    if (ContactBox->meets(*DropTarget) && piece(netted)->isIdle()) emptyNet();
}

void ReverClean::trawl() {
    for (int n = kFirstAfloat; n <= kWasteCount; ++n) {
        // One piece at a time: of several under the net, the lowest number wins.
        if (piece(n)->tag() != kDone && piece(n)->meets(*netFront)) return catchPiece(n);
    }
}

void ReverClean::catchPiece(int number) {
    netted = number;
    netFront->run(vanish(), wait(0.4), appear());
    netBack->run(rotateTo(-20, 0.1), rotateTo(0, 0.1));
    hand->dismiss();
    playEffect("effect_slurp.mp3");
    dustbin->run(wait(0.5), showPicture(kBinOpen));
    // Puts the piece between the back of the net (5) and its front (8).
    piece(number)->setZ(6);
    piece(number)->setPicture(wholePicture(number));
    piece(number)->setScale(scaleInNet(number));
    piece(number)->run(hop(20, 0.4));
}

void ReverClean::emptyNet() {
    // Counted first, because `dropIntoBin` reaches the check in `ToolComplet` before it returns.
    // `netted` is reset in the same call, so that the finger no longer drags the binned piece
    // along.
    ++collected;
    dropIntoBin(piece(std::exchange(netted, 0)), /*hopHeight*/ 80);
}

void ReverClean::releaseNet() {
    hand->dismiss();
    // `catchPiece` may still have an `appear` pending, which would bring the front back after it
    // is hidden.
    netFront->stopActions();
    netFront->hide();
    netBack->place(kNetRest);
    netBack->run(HighlightPulse());
    if (!netFull()) return;

    // A piece let go outside the bin returns to its own river spot, not to where it was caught,
    // and can be caught again.
    const int number = std::exchange(netted, 0);
    piece(number)->place(RiverSpots[number - 1]);
    piece(number)->setScale(1);
    piece(number)->setPicture(riverPicture(number));
}

void ReverClean::finishNetting() {
    // The finger is still down here, and its next move would drag the leaving net back.
    dragState = Held::Nothing;
    netFront->hide();
    netBack->run(moveTo({netBack->position().x, -500}, 1));
    truck->run(wait(1), VoiceOver("Step_3_2.mp3", 3.56));
    beginStep(Step::RightValve, /*hintDelay*/ 1);
}

// The drains and the water.

void ReverClean::tapControls(Point touch) {
    if (trips(rightDrain.valve, touch)) return shut(rightDrain);
    if (trips(leftDrain.valve, touch)) return shutLastDrain();
    if (trips(water, touch)) return goToFilter();
}

void ReverClean::shut(const Drain& drain) {
    hand->dismiss();
    drain.valve->run(together(HandleTurn(), rotateBy(360, 1)));
    // Without this the endless blinking would show the bubbles again.
    drain.bubbles->stopActions();
    drain.bubbles->hide();
    // The jet runs dry once the valve has made its 1 s turn, and only then is the step complete.
    drain.jet->run(wait(1), vanish(), call(this, &ReverClean::ToolComplet));
}

void ReverClean::shutLastDrain() {
    stopAllEffects();
    shut(leftDrain);
    leftDrain.jet->run(wait(1.1), VoiceOver("Step_3_3.mp3", 1.69));
}

void ReverClean::goToFilter() {
    hand->dismiss();
    dirt->run(wait(1), fadeTo(0));
    pushScene(ReverClean2::scene, tiledFade(1));
    // This scene stands still once it is covered, so the last 0.2 s pass after the filter is done.
    once(1.2, &ReverClean::ToolComplet);
}

// From step to step.

void ReverClean::ToolComplet() {
    switch (step) {
        case Step::Netting:
            StepSparkle(*this, kBinMouth);
            // Counts netted pieces only; the bank piece comes through here too, with `collected`
            // at 0.
            if (collected == std::ssize(WasteOrder)) finishNetting();
            return;
        case Step::RightValve:
            StepSparkle(*this, rightDrain.jet->position());
            return beginStep(Step::LeftValve, /*hintDelay*/ 0.5);
        case Step::LeftValve:
            StepSparkle(*this, leftDrain.jet->position());
            return beginStep(Step::Water, /*hintDelay*/ 0.5);
        case Step::Water: return finishLevel();
        default: return;
    }
}

void ReverClean::beginStep(Step next, double hintDelay) {
    // The step changes at once, but its control stays dead until the hint arms it.
    step = next;
    once(hintDelay, &ReverClean::SetHand);
}

void ReverClean::finishLevel() {
    step = Step::Done;
    stopAllEffects();
    // The fade from `goToFilter` starts only 0.2 s before this, so whatever is left of the dirt is
    // removed outright.
    dirt->hide();
    playEffect("Step_3_10.mp3");
    frame.LevelComplet(*this);
    setFish();
}

void ReverClean::setFish() {
    for (Sprite* swimmer : fish) swimmer->setOpacity(150);
}

// Hints.

void ReverClean::SetHand() {
    switch (step) {
        case Step::BankPiece: return hintBankPiece();
        case Step::Netting: return hintNetting();
        case Step::RightValve: return offer(rightDrain.valve, {287.29, 472.77});
        case Step::LeftValve: return offer(leftDrain.valve, {94.68, 469.77});
        case Step::Water: return offer(water, {kCentre.x, 260});
        default: return;
    }
}

void ReverClean::offer(Sprite* control, Point handPosition) {
    arm(control);
    hand->pointAt(handPosition);
}

void ReverClean::hintBankPiece() {
    arm(bankPiece());
    hand->demonstrate({kBankSpot - Point{0, 40}, kDustbin + Point{0, 35}, 1, 20, 0});
}

void ReverClean::hintNetting() {
    // The last entry is left out of the shuffle, so the highest number is hinted at only when
    // nothing else is afloat.
    shuffle(std::span(WasteOrder).first(WasteOrder.size() - 1));
    const auto isAfloat = [this](int n) { return piece(n)->tag() != kDone; };
    // Finds a piece each time, since `ToolComplet` leaves the netting step as soon as the last one
    // is binned; in a later step the search would run off the end.
    const int hintTarget = *std::find_if(WasteOrder.begin(), WasteOrder.end(), isAfloat);
    const Point from = piece(hintTarget)->position() - Point{0, 30};
    const Point to = kBinMouth - Point{0, 20};
    // The third value grows with the way to go: 792.36 gives 0.7, half of that 0.35.
    hand->demonstrate({from, to, distance(from, to) * 0.7 / 792.36, 0, -30});
}

}  // namespace game
