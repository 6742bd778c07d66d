/*
 * Runs the shredding stage in two steps. In Fill, a touch picks a piece of waste and carries it
 * until it meets the drop target; lifting the finger sooner sends it home. Once all are in,
 * SetHand() arms the handle, and a tap on it starts cut(), whose timed actions sink the waste and
 * throw the cut pieces into the pot. ToolComplet() closes both steps, and `step` tells it which;
 * the second time it calls onShredded. `held` is set only while a piece is under the finger.
 */
#include "Shredder.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "PlantControls.h"

namespace game {
namespace {

constexpr Point kHopperMouth{256.81, 599.55};
constexpr Point kOutlet{553.99, 220.74};
constexpr Point kUnderOutlet{627.44, 160.83};
constexpr Point kPot{600.85, 90.95};

constexpr Rect kPotOpening{505.03, 131.32, 696.18, 184.26};
// Slot numbers count from 1, and these places override the computed spiral.
constexpr Shredder::Slot kPotSlots[] = {
    {1, {505.03, 146.32}},  {2, {536.48, 135.38}},  {3, {575.88, 133.35}},
    {4, {606.84, 134.32}},  {5, {642.35, 134.81}},  {6, {685.31, 138.38}},
    {25, {620.95, 184.26}}, {49, {584.96, 162.29}}, {50, {600.36, 169.26}},
};

}  // namespace

std::array<Point, Shredder::kCutCount> Shredder::heapIn(Rect bounds, std::span<const Slot> placed) {
    // A sunflower's spiral leaves neither gaps nor clumps. Taken in order, it would line up pieces of one colour.
    constexpr double kGoldenAngle = 2 * std::numbers::pi * (2 - std::numbers::phi);
    std::array<Point, kCutCount> heap;
    for (int i = 0; i < kCutCount; ++i) {
        // Steps of 7 scatter neighbours: pieces 0, 1 and 2 take seeds 0, 7 and 14. Each seed is
        // used once only if kCutCount is not a multiple of 7.
        const int seed = i * 7 % kCutCount;
        // The root spreads the points evenly by area. The result stays below 0.5, so no computed
        // point leaves the bounds.
        const double reach = std::sqrt((seed + 0.5) / kCutCount) / 2;
        heap[i] = bounds.centre() + Point{bounds.width() * reach * std::cos(seed * kGoldenAngle),
                                          bounds.height() * reach * std::sin(seed * kGoldenAngle)};
    }
    for (const Slot& slot : placed) heap[slot.number - 1] = slot.point;
    return heap;
}

Shredder* Shredder::addTo(Layer& scene, const Load& load, HintHand* hand, std::function<void()> onShredded) {
    return scene.add(std::make_unique<Shredder>(load, hand, std::move(onShredded)));
}

Shredder::Shredder(const Load& levelLoad, HintHand* sceneHand, std::function<void()> whenShredded)
    : load(levelLoad), hand(sceneHand), onShredded(std::move(whenShredded)) {
    buildPlant();
    buildPieces();
}

void Shredder::buildPlant() {
    addSprite("Compose_bg.png", kCentre, {.scale = kWide});
    addSprite("Comman_MachineShadow.png", {265.89, 131.89});
    addSprite("Common_Pot.png", kPot);
    // In front of the cut pieces, which lie at the default depth, so that they seem to drop inside
    // the pot.
    addSprite("Common_Pot_Front.png", kPot, {.z = 10});
    addSprite("Comman_Machine.png", {344.85, 307.07});
    addSprite("Comman_MachineHopper.png", {256.32, 548.64}, {.z = 20});
    flow = addSprite("Comman_Machineflow.png", {493.03, 240.19}, {.z = 20});
    handle = addHandle(*this, {253.89, 300.1});
    DropTarget = addSprite("putHint.png", kHopperMouth, {.shown = false});
}

void Shredder::buildPieces() {
    // Ready at the outlet from the start but shrunk to nothing, until cut() grows them one by one.
    for (int i = 0; i < kCutCount; ++i) cutPieces[i] = addSprite(load.cutPicture(i), kOutlet, {.scale = 0});
    for (int n = 1; const Piece& piece : load.pieces) {
        waste.push_back(addSprite(numbered(load.wastePictures, n), piece.home, {.z = n, .anchor = {0.5, 0.2}}));
        ++n;
    }
}

void Shredder::touchBegan(Point touch) {
    for (int i = 0; i < std::ssize(waste); ++i) {
        if (waste[i]->tag() != kDone && waste[i]->contains(touch)) return pickPiece(i);
    }
}

void Shredder::touchMoved(Point touch) {
    if (!held) return;
    waste[*held]->place(touch);
    // The target serves as the hit area even while its ring is hidden. The drop happens with the
    // finger still down, and dropPiece() clears `held` so that further movement is ignored.
    if (waste[*held]->meets(*DropTarget)) dropPiece(*held);
}

void Shredder::touchEnded(Point touch) {
    if (held) return releasePiece(*held);
    if (trips(handle, touch)) cut();
}

void Shredder::pickPiece(int index) {
    playEffect("tap.mp3");
    // A hint still pending from the last drop or release would otherwise appear in the middle of
    // the drag.
    cancel(&Shredder::SetHand);
    hand->dismiss();
    held = index;
    waste[index]->stopActions();
    waste[index]->run(dip());
    waste[index]->setZ(50);
}

void Shredder::dropPiece(int index) {
    playEffect("putdust.mp3");
    held.reset();
    waste[index]->setTag(kDone);
    // Below the hopper's 20, so the piece sinks behind its front.
    waste[index]->place(kHopperMouth, /*z*/ 5);
    waste[index]->run(jumpTo(load.pieces[index].hopperSlot, /*height*/ 30, 0.2));
    // Returns before another drag hint is booked, since GetRandum() needs a piece left on the
    // ground.
    if (++droppedCount == std::ssize(waste)) return ToolComplet();
    once(load.hintAfterDrop, &Shredder::SetHand);
}

void Shredder::releasePiece(int index) {
    held.reset();
    waste[index]->place(load.pieces[index].home);
    once(load.hintAfterRelease, &Shredder::SetHand);
}

void Shredder::cut() {
    hand->dismiss();
    handle->run(crank(1), forever(SoundAction("sc2_obkladek_01.mp3", 2.03)));
    for (int i = 0; i < std::ssize(waste); ++i) {
        waste[i]->run(wait(load.firstSinks + i * load.nextSinks), scaleTo(0, 2.9));
    }
    const auto potSlots = heapIn(kPotOpening, kPotSlots);
    for (int i = 0; i < kCutCount; ++i) {
        const Action tumble = together(moveTo(kUnderOutlet, 0.2), rotateTo(randomBetween(0, 300), 0.2));
        // Piece i starts at 1 + 0.1 * i seconds and takes 1 s in all (0.1 + 0.2 + 0.5 + 0.2). The
        // first lands at 2 s, and the one with index 48 at 6.8.
        cutPieces[i]->run(wait(1 + 0.1 * i), scaleTo(1, 0.1), tumble, wait(0.5), moveTo(potSlots[i], 0.2));
    }
    once(6.8, &Shredder::ToolComplet);  // As the last piece but one lands.
}

void Shredder::ToolComplet() {
    if (step == Step::Fill) {
        StepSparkle(*parent(), kHopperMouth);
        step = Step::Cut;
        once(1, &Shredder::SetHand);
    } else {
        // The handle's loop has to stop as well as the effects, or it would start the grinding
        // sound again.
        handle->stopActions();
        stopAllEffects();
        StepSparkle(*parent(), flow->position());
        step = Step::Done;
        onShredded();
    }
}

void Shredder::SetHand() {
    if (step == Step::Fill) {
        // One speed, from whichever piece.
        const Point from = load.pieces[GetRandum()].home;
        // The first piece's trip takes 1.2 s, so one from half that distance takes 0.6.
        const double seconds = 1.2 * distance(from, kHopperMouth) / distance(load.pieces[0].home, kHopperMouth);
        hand->demonstrate({.from = from, .to = kHopperMouth, .seconds = seconds, .toAngle = -30, .rest = 0});
    } else {
        // Armed together with the hint and not in ToolComplet(), so the handle ignores touches
        // during the second between.
        arm(handle);
        // Dismissing the hand leaves its rotation alone, so the tilt from the drag hint can be
        // carried over.
        hand->pointAt(load.handleHint, load.handKeepsTilt ? hand->rotation() : 0);
    }
}

int Shredder::GetRandum() const {
    std::vector<int> onTheGround;
    for (int i = 0; i < std::ssize(waste); ++i) {
        if (waste[i]->tag() != kDone) onTheGround.push_back(i);
    }
    return onTheGround[randomBelow(static_cast<int>(onTheGround.size()))];
}

}  // namespace game
