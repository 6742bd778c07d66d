/*
 * Runs the road level as a chain of jobs: sweep the litter into a pile, bin it, spray the pests,
 * fill and tar two potholes, and repaint the centre line. The tray offers a tool, pickTool records
 * it in toolState, and touchMoved sends the finger to the method for that tool, which tests
 * ContactBox against the job's target. The last success of a job offers the next tool. Sweeping,
 * spraying, filling and tarring share stepCount, so it has to be back at 0 before the next of them
 * starts.
 */
#include "RoadClean.h"

namespace game {
namespace {

constexpr InfoText kIntro[] = {
    {"Road clean-up  everyone's responsibility.",
     {.size = 45, .width = 400, .offset = {30, 20}, .start = 0.5, .hold = 2.9}},
    {"Every weekend residents opportunity to beautify area.Removes dirt and debris from City streets or road ",
     {.size = 29, .width = 550, .offset = {30, 20}, .start = 3.8, .hold = 5}},
    {"To provide a healthy, safe, and attractive environment for residents and visitors.",
     {.size = 29, .width = 550, .offset = {30, 20}, .start = 9.2, .hold = 5}},
};

constexpr ToolLayout kTools[] = {
    {"Roadclinig_Broom_Thumb.png", {984.28 + iphone5pos, 575.07}, "Roadclinig_Broom-Use.png", {0.7, 0.7}},
    {"Roadclinig_Spray_Thumb.png", {983.31 + iphone5pos, 467.74}, "Roadclinig_spary1.png"},
    {"Roadclinig_Siol_Thumb.png", {980 + iphone5pos, 373.89}, "Roadclinig_Siol_Thumb.png"},
    {"Roadclinig_CoalTar_Thumb.png", {974.23 + iphone5pos, 302.04}, "Roadclinig_Coal_Tar.png"},
    {"Roadclinig_Paint_thumb.png", {976.33 + iphone5pos, 206.71}, "Roadclinig_Paint_Back.png"},
};

constexpr Point WasteHome[] = {
    {593.87, 389.43}, {639.27, 207.69}, {806.59, 399.4},  {59.18, 448.28},  {279.35, 425.83},
    {777.08, 133.35}, {322.8, 137.81},  {487.03, 170.8},  {836.09, 220.74}, {200.55, 239.71},
    {187.1, 141.38},  {690.18, 376.46}, {598.9, 125.89},  {505.51, 393.89}, {310.31, 286.56},
    {459.15, 322.55}, {443.1, 246.68},  {447.64, 478.28}, {490.92, 523.67}, {308.85, 478.28},
};

constexpr Point kPileSpot{222.44, 345.01};
constexpr Point kDustbin{154.51 - iphone5pos, 508.68};
constexpr Point kBinMouth = kDustbin + Point{0, 20};
constexpr Point kLeftSpot{384.73, 410.35};
constexpr Point kRightSpot{803.99, 321.5};
constexpr Point kPaintPot{400.13, 249.19};
constexpr Point kBrushRest{381.65, 381.41};
constexpr Point kBroomHead{-140, -240};

constexpr int kPiled = 2;
constexpr int kCelebrated = 1;
constexpr int kGripPiece = 19;  ///< The pile is picked up by this piece, the largest.
constexpr int kDropsPerHole = 3;

/// How long the hand takes from one point to another.
double handSeconds(Point from, Point to) {
    // A distance of 626 takes 2 seconds and one of 313 takes 1, so the hand moves at the same pace
    // on short and long ways.
    return 2 * distance(from, to) / 626;
}

}  // namespace

RoadClean::RoadClean() {
    addSprite("Road_clinigBG.png", kCentre, {.scale = kWide});
    line.build(*this);
    buildPotholes();
    buildDustbin();
    addSprite("Roadclinig_Car.png", {701.2, 541.18}, {.z = 2});
    buildWaste();
    buildTools();
    hand = HintHand::addTo(*this, /*z*/ 800);
    buildPaintPot();
    intro = IntroPopup::addTo(*this, kIntro, [this] { SetTouch(); });
}

// The right hole gets no puddle. Code that handles both holes alike, such as pourTar, has to allow
// for that.
void RoadClean::buildPotholes() {
    rightHole.hole = addSprite("Roadclinig_Potholes1.png", {814.04, 323.04});
    rightHole.fill = addSprite("Roadclinig_fil.png", kRightSpot, {.scale = 0});
    rightHole.tarPatch = addSprite("Roadclinig_coal2.png", kRightSpot, {.scale = 0});
    leftHole.hole = addSprite("Roadclinig_Potholes.png", {384.24, 408.89});
    leftHole.puddle = addSprite("Roadclinig_water.png", kLeftSpot);
    buildPests();
    leftHole.fill = addSprite("Roadclinig_Fill.png", kLeftSpot, {.scale = 0});
    leftHole.tarPatch = addSprite("Roadclinig_coal2.png", kLeftSpot, {.scale = 0});
}

void RoadClean::buildPests() {
    Sprite* third = addSprite("Roadclinig_Lice_3.png", {410.67, 406.86});
    third->run(forever(rotateTo(-40, 0.2), moveTo({330, 406.86}, 3), rotateTo(5, 0.2), moveTo({420.67, 406.86}, 3)));
    third->run(forever(scaleTo({1, 0.9}, 0.2), scaleTo({0.9, 1}, 0.2), scaleTo(1, 0.1)));

    Sprite* first = addSprite("Roadclinig_Lice_1.png", {371.27, 399.89});
    const auto leap = [](Point to) { return jumpTo(to, /*height*/ 10, 2); };
    first->run(forever(wait(0.5), leap({340, 390}), leap({410.67, 406.86}), leap({371.27, 399.89}), leap({320, 420}),
                       wait(0.5)));
    first->run(forever(scaleTo({0.8, 1}, 0.2), scaleTo({1, 0.9}, 0.2), scaleTo({1.1, 1}, 0.2), scaleTo(1, 0.1)));

    Sprite* second = addSprite("Roadclinig_Lice_2.png", {340, 390});
    second->run(
        forever(rotateTo(-40, 0.2), moveTo({420, 416.86}, 5), rotateTo(5, 0.2), moveTo({340, 390}, 5), wait(0.5)));
    second->run(forever(scaleTo({0.8, 0.9}, 0.2), scaleTo({1, 1.1}, 0.2), scaleTo(1, 0.1)));

    pests = {{{third, 50}, {second, 20}, {first, 20}}};
}

void RoadClean::buildDustbin() {
    binShadow = addSprite("Roadclinig_dusbinShadow.png", kDustbin);
    binBack = addSprite("Roadclinig_dusbinBack.png", kDustbin);
    binFront = addSprite("Roadclinig_dustbinFront.png", kDustbin, {.z = 2});
    BinRing = addDropTarget(*this, {kDustbin.x, 540}, /*z*/ 3);
}

void RoadClean::buildWaste() {
    PileRing = addDropTarget(*this, kPileSpot);
    for (int n = 1; n <= kWasteCount; ++n) {
        WasteOrder[n - 1] = n;
        waste[n - 1] = addSprite(numbered("Roadclinig_Waste%d.png", n), WasteHome[n - 1], {.z = 20});
    }
}

void RoadClean::buildTools() {
    ContactBox = addContactBox(*this);
    tray.build(*this, "classroom_sidePanel.png", kTools);
    mist = tray.sprite(Tool::Spray).addSprite("Roadclinig_spray.png", {-4.01, 152.81}, {.z = -1, .shown = false});
    tarStream = addSprite("Roadclinig_coal1.png", {403.21, 525.7}, {.z = 30, .anchor = {1, 1}, .scale = 0});
    SprayRing = addSprite("putHint.png", {377.27, 403.86}, {.shown = false});
    SpotRing = addSprite("putHint.png", kLeftSpot, {.z = 50, .shown = false});
}

void RoadClean::buildPaintPot() {
    potBack = addSprite("Roadclinig_Paint_Back.png", kPaintPot, {.z = 20, .shown = false});
    brush = addSprite("Roadclinig_Brush.png", kBrushRest, {.z = 20, .anchor = {0.3, 0.8}, .shown = false});
    potFront = addSprite("Roadclinig_PaintFront.png", kPaintPot, {.z = 25, .shown = false});
}

void RoadClean::SetTouch() {
    tray.thumb(Tool::Broom).run(wait(1.1), fadeTo(kArmed), wait(0.2), HighlightPulse());
    tray.thumb(Tool::Broom).run(wait(1.1), VoiceOver("Step_1_1.mp3", 2.48));
}

// Touches.

void RoadClean::touchBegan(Point touch) {
    if (const auto tool = tray.offeredAt(touch)) pickTool(*tool, touch);
    // The brush exists from the start but hidden, so being armed is not enough. After the painting
    // it is disarmed and cannot be picked again.
    if (brush->isShown() && isArmed(brush) && brush->contains(touch)) pickBrush();
    // hintPhase stays at Bin from the end of the sweeping until the brush is picked, through all
    // the jobs between. The tag on the ring is what stops the binned litter from being picked up
    // again.
    if (hintPhase == Hint::Bin && BinRing->tag() != kDone && waste[kGripPiece - 1]->contains(touch)) pickPile();
}

void RoadClean::touchMoved(Point touch) {
    switch (toolState) {
        case Tool::Broom: return sweep(touch);
        case Tool::Pile: return carryPile(touch);
        case Tool::Spray: return spray(touch);
        case Tool::Soil: return carrySoil(touch);
        case Tool::Tar: return carryTar(touch);
        case Tool::Brush: return paint(touch);
        default: return;
    }
}

void RoadClean::touchEnded(Point touch) {
    intro->trySkip(touch);
    // A job that ends during a drag has already set Tool::None, so the lift that follows does not
    // put back a tool that is retired, shrinking or on its way home.
    switch (toolState) {
        case Tool::None: return;
        case Tool::Pile: return releasePile();
        case Tool::Brush: return releaseBrush();
        default: return releaseTool();
    }
}

void RoadClean::pickTool(Tool tool, Point touch) {
    playEffect("tap.mp3");
    toolState = tool;
    tray.take(tool, touch);
    switch (tool) {
        case Tool::Broom: PileRing->show(); return SetHand();
        case Tool::Spray: return SprayRing->show();
        case Tool::Soil: tray.dim(tool); return SpotRing->show();
        case Tool::Tar: return SpotRing->show();
        default: return bringPaint();
    }
}

void RoadClean::holdTool(Point touch, Point toContact) {
    tray.sprite(toolState).place(touch);
    // The contact point is where the tool works, not where the finger is: the broom's head lies
    // 140 to the left of the touch and 240 below it.
    ContactBox->place(touch + toContact);
}

void RoadClean::releaseTool() {
    SprayRing->hide();
    PileRing->hide();
    hand->dismiss();
    tray.putBack(toolState);
    toolState = Tool::None;
    if (carriedWaste == 0) return;

    // A piece left below or beside the screen could not be found again.
    Sprite* piece = waste[carriedWaste - 1];
    if (piece->position().y < 100 || piece->position().x < -iphone5pos) piece->place(WasteHome[carriedWaste - 1]);
    carriedWaste = 0;
}

// The litter.

void RoadClean::sweep(Point touch) {
    holdTool(touch, kBroomHead);
    if (carriedWaste == 0) catchWaste();
    // Not a repeat of the test above: catchWaste may just have set carriedWaste, and then the
    // piece follows the broom from this very touch. The broom holds one piece at a time but can
    // fetch several in one drag.
    if (carriedWaste == 0) return;
    waste[carriedWaste - 1]->place(touch + kBroomHead);
    if (ContactBox->contains(kPileSpot)) pileWaste();
}

void RoadClean::catchWaste() {
    for (int n = 1; n <= kWasteCount; ++n) {
        Sprite* piece = waste[n - 1];
        if (piece->tag() == kPiled || !ContactBox->meets(*piece)) continue;
        hand->dismiss();
        piece->setZ(20);
        carriedWaste = n;
        playEffect("button_pressed.mp3");
        return;
    }
}

void RoadClean::pileWaste() {
    playEffect("effect_slurp.mp3");
    PileRing->hide();
    // carriedWaste counts from 1, with 0 for none. Clearing it frees the broom for the next piece
    // and keeps releaseTool from moving the one just piled.
    Sprite* piece = waste[std::exchange(carriedWaste, 0) - 1];
    piece->setTag(kPiled);
    piece->place(kPileSpot);
    piece->run(hop(40, 0.2));
    if (++stepCount == kWasteCount) finishSweeping();
}

void RoadClean::finishSweeping() {
    tray.retire(Tool::Broom);
    toolState = Tool::None;
    StepSparkle(*this, kPileSpot);
    // Has to change before SetHand, which chooses its hint by it; touchBegan also needs it to let
    // the pile be picked.
    hintPhase = Hint::Bin;
    SetHand();
}

void RoadClean::pickPile() {
    playEffect("tap.mp3");
    hand->dismiss();
    BinRing->show();
    toolState = Tool::Pile;
}

void RoadClean::carryPile(Point touch) {
    ContactBox->place(touch);
    for (Sprite* piece : waste) piece->place(touch);
    if (ContactBox->meets(*BinRing)) binPile();
}

void RoadClean::binPile() {
    BinRing->setTag(kDone);
    BinRing->hide();
    toolState = Tool::None;
    for (Sprite* piece : waste) {
        // At z 1 the litter lies behind the front of the bin, which is at 2, and so seems to drop
        // inside.
        piece->place(kBinMouth, /*z*/ 1);
        piece->run(together(hop(30, 0.2), scaleTo(0.8, 0.2)));
    }
    playEffect("putdust.mp3");
    StepSparkle(*this, kBinMouth);
    for (Sprite* side : {binBack, binFront}) side->run(dip({1.2, 1}));
    binShadow->run(vanish(), wait(0.4), appear());
    stepCount = 0;
    tray.offer(Tool::Spray, /*after*/ 0.2);
    tray.thumb(Tool::Spray).run(wait(1.1), VoiceOver("Step_1_2.mp3", 2.7));
}

void RoadClean::releasePile() {
    toolState = Tool::None;
    for (Sprite* piece : waste) piece->place(kPileSpot);
    BinRing->hide();
    SetHand();
}

// The pests.

void RoadClean::spray(Point touch) {
    holdTool(touch, {-30, 80});
    // One puff lasts 2 frames of 0.2 seconds and a wait of 0.1. Until it is over further moves do
    // no harm, or the pests would vanish at a rate set by how often touches arrive.
    if (!tray.sprite(Tool::Spray).isIdle()) return;
    for (const Pest& pest : pests) {
        if (pest.sprite->opacity() > 0 && ContactBox->meets(*pest.sprite)) return puffAt(pest);
    }
}

void RoadClean::puffAt(const Pest& pest) {
    SprayRing->hide();
    playEffect("sc3_spray1.mp3");
    tray.sprite(Tool::Spray).run(animate(frames("Roadclinig_spary%d.png", 2, 1), 0.2), wait(0.1));
    mist->run(appear(), wait(0.2), vanish());
    pest.sprite->setOpacity(pest.sprite->opacity() - pest.harm);
    // Below 100 a pest counts as gone. From an opacity of 255, a harm of 50 leaves 205, 155, 105
    // and then 55, so the fourth puff clears it; a harm of 20 takes eight. Setting 0 makes spray
    // pass over it, so it is counted once.
    if (pest.sprite->opacity() >= 100) return;
    pest.sprite->setOpacity(0);
    if (++stepCount == std::ssize(pests)) finishSpraying();
}

void RoadClean::finishSpraying() {
    StepSparkle(*this, SprayRing->position());
    stepCount = 0;
    toolState = Tool::None;
    tray.retire(Tool::Spray);
    tray.offer(Tool::Soil, /*after*/ 0.2);
    tray.thumb(Tool::Soil).run(wait(0.2), VoiceOver("Step_1_3.mp3", 1.6));
}

// The potholes.

void RoadClean::carrySoil(Point touch) {
    holdTool(touch);
    // Drops 1 to 3 belong to the left hole and are tested against its puddle; drops 4 to 6 go to
    // the right one and are tested against the ring, which dropSoil has moved there by then.
    if (stepCount < kDropsPerHole) {
        if (ContactBox->meets(*leftHole.puddle)) dropSoil(leftHole);
    } else if (ContactBox->meets(*SpotRing)) {
        dropSoil(rightHole);
    }
}

void RoadClean::dropSoil(const Pothole& pothole) {
    playEffect("putdust.mp3");
    SpotRing->hide();
    toolState = Tool::None;
    // Three drops bring the fill from 0 to 0.33, 0.66 and 0.99. Each adds to the scale of the
    // moment, so the soil is offered again only after 0.2 seconds, when this growth is over.
    pothole.fill->run(scaleTo(pothole.fill->scale().x + 0.33, 0.2));
    tray.sprite(Tool::Soil).place(pothole.fill->position());
    tray.sprite(Tool::Soil).run(scaleTo(0, 0.2));
    if (++stepCount == 2 * kDropsPerHole) return finishFilling();

    tray.offer(Tool::Soil, /*after*/ 0.2);
    if (stepCount == kDropsPerHole) {
        StepSparkle(*this, kLeftSpot);
        SpotRing->place(kRightSpot);
    }
}

void RoadClean::finishFilling() {
    StepSparkle(*this, kRightSpot);
    // The ring goes back to the left hole and the count to 0 because carryTar starts over with the
    // first hole.
    SpotRing->place(leftHole.hole->position());
    stepCount = 0;
    tray.offer(Tool::Tar);
    tray.thumb(Tool::Tar).run(wait(0.01), VoiceOver("Step_1_4.mp3", 1.78));
}

void RoadClean::carryTar(Point touch) {
    holdTool(touch);
    if (!ContactBox->meets(*SpotRing)) return;
    // The count before this pour picks the hole: 0 is the left, 1 the right. The ring moves on
    // after each pour, in the end to the start of the centre line, where paint looks for it.
    if (stepCount++ == 0) {
        pourTar(leftHole, {473.58, 559.58}, {403.21, 525.7});
        SpotRing->place(kRightSpot);
        tray.thumb(Tool::Tar).run(wait(2.5), HighlightPulse());  // It grows back from nothing.
    } else {
        pourTar(rightHole, {911.32, 469.77}, {839.98, 438.8});
        SpotRing->place(CentreLine::kStart);
        // The can needs 0.1 + 0.2 + 2 + 0.1 seconds to pour and 0.1 to fly home, so it is dimmed
        // and the paint offered at 2.5, once it is back.
        tray.dim(Tool::Tar, /*after*/ 2.5);
        tray.offer(Tool::Paint, /*after*/ 2.5);
        tray.thumb(Tool::Paint).run(wait(2.6), VoiceOver("Step_1_5.mp3", 2.1));
    }
}

void RoadClean::pourTar(const Pothole& pothole, Point canPoint, Point streamPoint) {
    playEffect("putdust.mp3");
    SpotRing->hide();
    toolState = Tool::None;
    const Action tip = sequence(rotateTo(-70, 0.2), wait(2), rotateTo(0, 0.1));
    tray.sprite(Tool::Tar).run(moveTo(canPoint, 0.1), tip, call(this, &RoadClean::CheckDraw),
                               tray.flyHome(Tool::Tar, 0.1));
    // Ends at scale 0 again, because the second pour uses the same stream and has to see it grow
    // anew.
    tarStream->run(moveTo(streamPoint), appear(), wait(0.3), scaleTo(1, 0.2), wait(1.8), vanish(), scaleTo(0));
    tarStream->run(wait(0.3), SoundAction("add_water.mp3", 1));
    // The tag must be set before the CheckDraw queued above runs, 2.4 seconds into the pour. If it
    // found no patch marked kDone, it would end the level.
    pothole.tarPatch->setTag(kDone);
    // The patch is full-grown at 0.8 seconds and fades from 1 to 2. The damage fades over that
    // same second, so both give way together to the road behind them.
    pothole.tarPatch->run(wait(0.6), scaleTo(1, 0.2), wait(0.2), fadeTo(0, 1));
    for (Sprite* damage : {pothole.hole, pothole.fill, pothole.puddle}) {
        if (damage) damage->run(wait(1), fadeTo(1, 1), vanish());
    }
}

// The centre line.

void RoadClean::bringPaint() {
    // The paint is not carried like the other tools. Its tray sprite shrinks away, and the pot and
    // brush take its place, to be picked by a touch of their own.
    toolState = Tool::None;
    tray.dim(Tool::Paint);
    tray.sprite(Tool::Paint).setScale(0);
    for (Sprite* part : {potBack, brush, potFront}) part->show();
    brush->run(HighlightPulse());
}

void RoadClean::pickBrush() {
    playEffect("tap.mp3");
    if (!line.hasBegun()) {
        hintPhase = Hint::Paint;
        SetHand();
    }
    brush->setZ(25);
    // The pulse may be stopped at any size, so the scale has to be set back by hand.
    brush->stopActions();
    brush->setScale(1);
    toolState = Tool::Brush;
}

void RoadClean::paint(Point touch) {
    if (!line.hasBegun()) {
        brush->place(touch);
        ContactBox->place(touch + Point{0, -30});
        // Until the brush reaches the start of the line it follows the finger. From begin on, the
        // line owns both the brush and ContactBox, which is now the eraser, so neither may be
        // placed here any more. The touch that begins the line can already paint.
        if (ContactBox->meets(*SpotRing)) {
            hand->dismiss();
            line.begin(brush, ContactBox);
        }
    }
    paintSound.start("effect_piece_flip.mp3");
    if (line.hasBegun() && line.paintTowards(touch)) finishPainting();
}

// Once painting has begun the brush stays on the line, and any move paints on.
void RoadClean::releaseBrush() {
    // Lifting the finger from point 40 on is enough, although the path runs on to 50. Before the
    // line has begun its progress is 0, so this cannot succeed too early.
    if (line.looksFinished()) return finishPainting();
    if (!line.hasBegun()) {
        brush->place(kBrushRest, /*z*/ 20);
        toolState = Tool::None;
        hand->dismiss();
    }
    if (brush->isIdle()) brush->run(HighlightPulse());
    paintSound.stop();
    stopAllEffects();
}

void RoadClean::finishPainting() {
    line.showFinished();
    paintSound.stop();
    stopAllEffects();
    toolState = Tool::None;
    disarm(brush);
    StepSparkle(*this, kCentre);
    for (Sprite* part : {potBack, brush, potFront}) {
        // The front of the pot stays one above the back and the brush, so the brush still stands
        // in the pot as they slide away.
        part->setZ(part == potFront ? 3 : 2);
        part->run(moveTo({1200 + iphone5pos, part->position().y}, 2));
    }
    // Half a second after the pot and brush have finished their 2 seconds of sliding out.
    once(2.5, &RoadClean::CheckDraw);
}

// Comes after each pour, to celebrate it, and after the line, to end the level.
void RoadClean::CheckDraw() {
    // The first pour finds the left patch marked kDone and retags it; the second passes over it
    // and takes the right one. The call after the painting finds neither and completes the level.
    for (Sprite* patch : {leftHole.tarPatch, rightHole.tarPatch}) {
        if (patch->tag() != kDone) continue;
        patch->setTag(kCelebrated);
        return StepSparkle(*this, patch->position());
    }
    frame.LevelComplet(*this);
}

// Hints.

void RoadClean::SetHand() {
    constexpr Point kBesidePile = kPileSpot - Point{30, 0};
    switch (hintPhase) {
        case Hint::Sweep: return hintSweep();
        case Hint::Bin: return hand->demonstrate({kBesidePile, kBinMouth, handSeconds(kBesidePile, kBinMouth), 90, 0});
        case Hint::Paint: return hand->demonstrate({CentreLine::kStart, CentreLine::kEnd, 2, 180, 180});
    }
}

void RoadClean::hintSweep() {
    // Two times in three the order is mixed afresh; otherwise the last one is kept, and the hint
    // shows the same piece again if it is still loose. The last entry is left out of the mixing,
    // so that piece is hinted only when the others are piled.
    if (randomBelow(3) > 0) shuffle(std::span(WasteOrder).first(kWasteCount - 1));
    const auto isLoose = [this](int n) { return waste[n - 1]->tag() != kPiled; };
    // There is always a loose piece to find: when the last one is piled, finishSweeping retires
    // the broom and moves hintPhase on, so this hint is not asked for again.
    const int hintTarget = *std::find_if(WasteOrder.begin(), WasteOrder.end(), isLoose);
    // The present position, not the one in WasteHome, since a piece may have been dropped on the
    // way.
    const Point piece = waste[hintTarget - 1]->position();
    const double tilt = hintTarget == 4 ? 20 : -30;  // Only that piece starts left of the pile.
    hand->demonstrate({piece - Point{0, 30}, kPileSpot, handSeconds(piece, kPileSpot), 0, tilt});
}

}  // namespace game
