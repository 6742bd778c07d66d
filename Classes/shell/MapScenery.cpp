/*
 * Fills the level map with its town and gives the moving parts endless actions, so nothing has to
 * be updated afterwards. The builders add their sprites to the map they are given, and those for a
 * level's place return the main sprite, which the map screen tests for taps. Pauses that differ by
 * index, table or random draw keep the loops from moving as one. The car is built separately and
 * runs two loops side by side.
 */
#include "MapScenery.h"

namespace game {
namespace {

constexpr Point kLow{0.5, 0.2};
constexpr Point kFoot{0.5, 0};

constexpr Point kRoadDust[] = {{54.59, 330.98}, {107.6, 228.2}, {-29.72, 310.56}, {21.19, 160.34},
                               {135, 200.71},   {99.01, 303.1}, {16.81, 212.71}};
constexpr Point kRipples[] = {{150.57, 363.98}, {205.36, 398.43}, {265.35, 398.92},
                              {318.69, 374.43}, {206.34, 348.98}, {142.95, 405.4}};
constexpr Point kYardWaste[] = {{620.22, 188.23}, {597.78, 225.68}, {628.26, 236.71}, {517.91, 291.1}, {780.5, 266.13},
                                {513.47, 265.16}, {658.25, 183.29}, {675.6, 231.68},  {681.6, 171.29}};
constexpr Point kFlowers[] = {{269.73, 531.29}, {392.95, 460.61}, {542.43, 385.13}};

struct Lamp {
    Point at;
    int z = 0;
};

constexpr Lamp kLamps[] = {{{0.76, 1.54}},        {{232.28, 595.09}}, {{1100.58, 580.09}, 3}, {{260.33, 239.14}},
                           {{898.08, 43.53}, 3},  {{341.71, 503.25}}, {{1295.45, 278.62}},    {{956.44, 193.26}},
                           {{633.32, 342.98}, 3}, {{-115.16, 430.85}}};

// The delay comes before the pulse and the sway in every round, not only the first. A tree with
// its own scale needs a matching stretched: 0.5 goes with {0.5, 0.55}, since the default would
// blow the tree up to full size at each pulse.
struct Tree {
    Point at;
    int z = 0;
    double delay = 0;
    double afterPulse = 2;
    double afterSway = 2;
    Scale scale{};
    Scale stretched{1, 1.05};
};

// Needs at least as many entries as kLamps, because buildTown walks both tables with one index.
constexpr Tree kTrees[] = {
    {{822.04, 399.4}, 3},       {{-121.97, 179.23}, 3, 0.7},
    {{1354.31, 499.68}, 0, 1},  {{1087.61, 396.4}, 3, 1.3},
    {{815.72, -50}, 3, 0.4},    {{-42.69, 659.46}, 0, 0.3, 2, 1, 0.5, {0.5, 0.55}},
    {{498.33, 603.52}, 0, 1.2}, {{-76.25, 654.92}, 0, 0.9},
    {{831.12, 121.84}, 6, 0.9}, {{-32.31, 466.77}, 3, 1.4, 0.5, 0.5},
};

/// Drawn once for each sprite, so that they all keep their own rhythm.
Action rest() {
    return wait(randomBetween(1, 3));
}

Action stretch() {
    return dip({1, 1.2});
}

Action wobble(double to) {
    return forever(scaleTo({1, to}, 0.3), scaleTo({to, 1}, 0.3), scaleTo(1, 0.3));
}

Sprite* buildRoad(Node& map) {
    Sprite* road = map.addSprite("level_Road.png", {35.83, 256.65});
    Sprite* dustbin = map.addSprite("level_Road_Dustbin.png", {-67.17, 146.81}, {.anchor = kLow});
    dustbin->run(forever(wait(0.5), stretch(), rest()));
    map.addSprite("level_Road_Stop.png", {-25.67, 178.26}, {.anchor = kLow});
    for (int n = 1; n <= std::ssize(kRoadDust); ++n) {
        Sprite* dust = map.addSprite(numbered("level_Road_dust%d.png", n), kRoadDust[n - 1], {.anchor = kLow});
        // The wait recurs in every round, from 0.5 seconds for the first piece to 6.5 for the
        // seventh, which keeps them from dipping together.
        dust->run(forever(wait(n - 0.5), dip(), rest()));
    }
    return road;
}

// Mirrors the fish at both ends, so the picture turns with the direction of the swim. The fish is
// returned so that the caller can add a wobble, which changes scale and not position.
Sprite* buildFish(Node& map, const std::string& picture, Point from, Point to, double seconds) {
    Sprite* fish = map.addSprite(picture, from, {.anchor = kLow});
    fish->run(forever(moveTo(to, seconds), mirror(true), moveTo(from, seconds), mirror(false)));
    return fish;
}

Sprite* buildRiver(Node& map) {
    Sprite* river = map.addSprite("level_waterRiver.png", {239.41, 319.55}, {.anchor = kLow});
    map.addSprite("level_waterwaterani.png", {252.87, 364.46}, {.anchor = kLow});
    buildFish(map, "level_waterFish1.png", {118.46, 413.83}, {359.22, 345.01}, 10)->run(wobble(0.9));
    buildFish(map, "level_waterFish2.png", {366.68, 357.01}, {134.03, 360.49}, 8)->run(wobble(0.95));
    for (int n = 1; const Point spot : kRipples) {
        map.addSprite(numbered("level_water%d.png", n++), spot, {.anchor = kLow})->run(wobble(0.95));
    }
    return river;
}

Sprite* buildFactory(Node& map) {
    Sprite* factory = map.addSprite("level_Air_Cleaning.png", {635.23, 545.64}, {.z = 2});
    factory->addParticles("factry_smok.plist", {255, 280});
    return factory;
}

Sprite* buildSortingYard(Node& map) {
    Sprite* yard = map.addSprite("level_Garbage_Sorting .png", {649.66, 243.68}, {.z = 5});
    for (int n = 1; n <= std::ssize(kYardWaste); ++n) {
        const std::string picture = numbered("level_Garbage_Sort_dut%d.png", n);
        Sprite* waste = map.addSprite(picture, kYardWaste[n - 1], {.z = 6, .anchor = kLow});
        waste->run(forever(wait(0.5 * n), hop(20, 0.3), rest()));
    }
    const Look bin{.z = 5, .anchor = kFoot};
    map.addSprite("level_Garbage_Sorting_Green_waste.png", {609.19, 248.62}, bin);
    map.addSprite("level_Garbage_Sorting_Organic_waste.png", {646.16, 248.62}, bin);
    map.addSprite("level_Garbage_Sorting_Plastic_waste.png", {574.33, 232.65}, bin);
    return yard;
}

void buildLamp(Node& map, const Lamp& lamp) {
    std::vector<std::string> blink{"level_Lamp_off.png", "level_Lamp_on.png"};
    // About half the lamps get a third picture and end each blink dark, the others lit.
    if (randomBelow(2) == 0) blink.emplace_back("level_Lamp_off.png");
    const double before = randomBelow(3);
    const double after = randomBetween(2, 4);
    Sprite* sprite = map.addSprite("level_Lamp_off.png", lamp.at, {.z = lamp.z, .anchor = kLow});
    sprite->run(forever(wait(before), animate(blink, 1), wait(after)));
}

void buildTree(Node& map, const Tree& tree) {
    Sprite* sprite = map.addSprite("level_tree.png", tree.at, {.z = tree.z, .anchor = kFoot, .scale = tree.scale});
    // Compares addresses, so the tree has to be passed by reference from the table. The first one
    // only stretches and leaves its delay and pauses unused.
    if (&tree == &kTrees[0]) return sprite->run(forever(stretch(), rest()));

    const Action pulse = sequence(scaleTo(tree.stretched, 0.5), scaleTo(tree.scale, 0.5));
    const Action sway = sequence(rotateTo(-2, 0.25), rotateTo(0, 0.25), rotateTo(2, 0.25), rotateTo(0, 0.25));
    // Two loops can run at once, since one scales and the other turns. The sixth tree pulses every
    // 3.3 seconds (0.3 + 1 + 2) but sways every 2.3, so the two drift apart.
    sprite->run(forever(wait(tree.delay), pulse, wait(tree.afterPulse)));
    sprite->run(forever(wait(tree.delay), sway, wait(tree.afterSway)));
}

}  // namespace

std::array<Sprite*, kLevelCount> buildTown(Node& map) {
    // The order is that of the levels, as the caller finds level n at index n - 1, and the count
    // has to be exactly kLevelCount for the return to compile.
    const std::array places{
        buildRoad(map),
        map.addSprite("level_School.png", {48.59, 540.62}, {.z = 2, .anchor = kLow}),
        buildRiver(map),
        buildFactory(map),
        buildSortingYard(map),
        map.addSprite("level_Organic-Compost.png", {969.9, 339.5}),
        map.addSprite("level_Pellets.png", {1220.87, 579.12}),
        map.addSprite("level_Plastic_feul.png", {890.46, 640}),
    };
    for (int n = 1; const Point bed : kFlowers)
        map.addSprite(numbered("level_Flower_%d.png", n++), bed, {.anchor = kLow});
    for (int i = 0; i < std::ssize(kLamps); ++i) {
        buildLamp(map, kLamps[i]);
        buildTree(map, kTrees[i]);
    }
    return places;
}

// One round takes 32 seconds in both loops: 3 to arrive, 20 for the tour, 5 to depart and 4 of
// waiting. Change a leg and its heading together, or the picture falls out of step with the drive.
// The last heading lasts 9 seconds to cover both the departure and the wait. The jump back to the
// start isn't seen, because the car has shrunk to nothing by then.
void buildCar(Node& map) {
    constexpr Point kStart{-390, 508.68};
    Sprite* car = map.addSprite("level_car1.png", kStart, {.scale = 0});
    const Action arrive = together(scaleTo(1, 3), moveTo({-118.08, 386.92}, 3));
    const Action tour = sequence(moveTo({200, 530}, 3), moveTo({515.84, 340.96}, 3), moveTo({347.23, 234.68}, 3),
                                 moveTo({762.21, 41.99}, 3), moveTo({1205.96, 272.62}, 4), moveTo({1112.09, 342.5}, 1),
                                 moveTo({1221.52, 437.83}, 1), moveTo({998.76, 574.58}, 2));
    const Action depart = together(scaleTo(0, 5), moveTo({1211.47, 701.37}, 5));
    car->run(forever(arrive, tour, depart, moveTo(kStart), wait(4)));

    // One picture for each leg of the drive, by the way that the car heads.
    const auto heading = [](int picture, double seconds) {
        return animate({numbered("level_car%d.png", picture)}, seconds);
    };
    car->run(forever(heading(1, 3), heading(2, 3), heading(1, 3), heading(4, 3), heading(1, 3), heading(2, 4),
                     heading(3, 1), heading(2, 1), heading(3, 2), heading(2, 9)));
}

}  // namespace game
