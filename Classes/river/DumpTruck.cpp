/*
 * Shows a truck that drives in, tips nineteen pieces of waste and drives away again. The pieces
 * are children of the truck, so they move, grow and tilt with it. `arrive` has to run before
 * `dump`, which starts from wherever the truck stands. `splashTime` sets the pace of the slide,
 * and the river scene uses the same figure to show each piece in the water.
 */
#include "DumpTruck.h"

#include "SoundAction.h"

namespace game {
namespace {

/// Where a piece lies on the level bed and on the tipped one, in the truck's own space.
struct Slot {
    Point level;
    Point tipped;
};

constexpr int kFirstPiece = 2;  ///< Piece 1 lies on the bank from the start.
// Entry i belongs to piece i + 2, so the 19 entries cover pieces 2 to 20.
constexpr Slot TruckSlots[] = {
    {{145.36, 99.55}, {102.4, 203.87}},   {{119.42, 90.55}, {126.88, 187.91}},  {{133.85, 96.55}, {133.36, 202.9}},
    {{131.42, 96.06}, {100.94, 210.36}},  {{118.45, 116.49}, {83.43, 171.94}},  {{89.43, 100.03}, {134.34, 172.42}},
    {{129.96, 85.04}, {56.52, 168.45}},   {{110.02, 103.52}, {105.48, 198.85}}, {{122.5, 101.57}, {92.51, 144.94}},
    {{91.54, 118.03}, {91.54, 118.03}},   {{88.45, 87.55}, {59.11, 144.46}},    {{104.02, 114.06}, {73.05, 112.52}},
    {{135.47, 113.49}, {130.45, 147.45}}, {{97.05, 104}, {122.99, 127.51}},     {{114.88, 99.06}, {104.51, 117.06}},
    {{140.98, 86.58}, {140.98, 86.58}},   {{94.94, 89.09}, {94.94, 89.09}},     {{80.02, 86.09}, {80.02, 86.09}},
    {{94.94, 81.55}, {94.94, 81.55}},
};

constexpr Point kFarAway{1022.7 + iphone5pos, 634.49};
constexpr double kFarScale = 0.2;
constexpr double kFarTilt = 20;
constexpr Point kLandingStage{776.59, 599.55};

Action drive(Point to, double scale, double tilt) {
    return together(moveTo(to, 2), scaleTo(scale, 2), rotateTo(tilt, 2));
}

}  // namespace

DumpTruck* DumpTruck::addTo(Node& parent) {
    return parent.add(std::make_unique<DumpTruck>(), kFarAway, {.scale = kFarScale, .rotation = kFarTilt});
}

DumpTruck::DumpTruck() : Sprite("rever_truckClose.png") {
    for (int number = kFirstPiece; const Slot& slot : TruckSlots) {
        load.push_back(addSprite(numbered("rever_waste%d.png", number++), slot.level));
    }
    front = addSprite("rever_truckcloseFront.png", {117.96, 128.49});
}

void DumpTruck::arrive() {
    run(wait(1.2), SoundAction("truck.mp3", 2));
    run(wait(1.2), drive(kLandingStage, 1, 0));
}

void DumpTruck::dump() {
    setPicture("rever_truckopen.png");
    front->setPicture("rever_truckopenFront.png");
    for (int i = 0; i < std::ssize(load); ++i) {
        // Half the time is spent waiting and half sliding: piece 2 waits 0.4 s and is gone at 0.8
        // s, piece 18 after 0.2 + 0.2 s.
        const double half = splashTime(kFirstPiece + i) / 2;
        load[i]->place(TruckSlots[i].tipped);
        load[i]->run(wait(half), moveTo({randomBelow(156) - 45.0, -108.63}, half), vanish());
    }
    // The bed shuts at 1 s, when the slowest pieces (0.8 s) are already gone.
    run(wait(1), showPicture("rever_truckClose.png"), wait(1), drive(kFarAway, kFarScale, kFarTilt), vanish());
    run(SoundAction("TractorTrailer .mp3", 1), SoundAction("truck.mp3", 2));
    front->run(wait(1), showPicture("rever_truckcloseFront.png"));
}

}  // namespace game
