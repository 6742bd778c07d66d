/*
 * Moves eight cars round the road by endless actions, rightwards in the lower lane and back in the
 * upper, until taps stop them. A car is a body with its tyres and smoke as children, so these
 * travel and turn with it. tryStopCar counts the stopped cars; once isAllStopped holds, the caller
 * uses makeWayForBus to send them off and start the bus.
 */
#include "Traffic.h"

#include "Cues.h"

namespace game {
namespace {

struct CarLayout {
    double lowerLane;
    double upperLane;
    double startDelay;
    double endDelay;
    Point frontTyre;
    Point rearTyre;
};

constexpr CarLayout kCars[] = {
    {350, 475, 0, 0.4, {37.59, 10.56}, {120.93, 10.07}}, {350, 475, 0.5, 0.2, {33.2, 8.02}, {132.42, 8.02}},
    {365, 485, 1, 0.15, {34.2, 10.49}, {140.39, 10}},    {350, 475, 1.5, 0.1, {54.23, 10.8}, {135.13, 11.28}},
    {350, 475, 2, 0.5, {36.52, 11.07}, {123.42, 9.61}},  {375, 500, 2.5, 0.32, {34.43, 6.33}, {115.34, 7.38}},
    {350, 475, 3, 0, {34.61, 12.02}, {136.91, 14.05}},   {350, 475, 3.5, 0.47, {39.17, 11.78}, {139.52, 11.78}},
};

// Both ends of the road are out of sight.
constexpr double kLeftEnd = -150 - iphone5pos;
constexpr double kRightEnd = 1300 + iphone5pos;
constexpr double kBusLowerLane = 404.35;
constexpr double kBusUpperLane = 500;

/// The cars are drawn facing left, the bus facing right.
constexpr Scale kTurnedRound{-1, 1};
constexpr int kStopped = 1;

// The car changes lanes and turns at the ends, out of sight. A lap leaves it where and as it
// began, so it can repeat. Both delays are waited on every lap: the first car takes 0 + 3 + 3 +
// 0.4 = 6.4 seconds.
Action lap(const CarLayout& car) {
    const Action rightwards = sequence(moveTo({kRightEnd, car.lowerLane}, 3), scaleTo(1));
    const Action leftwards = sequence(moveTo({kLeftEnd, car.upperLane}, 3), scaleTo(kTurnedRound));
    return sequence(wait(car.startDelay), rightwards, moveTo({kRightEnd, car.upperLane}), leftwards,
                    moveTo({kLeftEnd, car.lowerLane}), wait(car.endDelay));
}

Action busRound() {
    const Action rightwards = sequence(moveTo({kRightEnd, kBusLowerLane}, 6), scaleTo(kTurnedRound));
    const Action leftwards = moveTo({kLeftEnd, kBusUpperLane}, 6);
    // At the left end the bus takes 6 seconds to change lanes and waits 1 more, so 7 of its 19
    // seconds pass out of sight.
    return sequence(rightwards, moveTo({kRightEnd, kBusUpperLane}), leftwards, moveTo({kLeftEnd, kBusLowerLane}, 6),
                    scaleTo(1), wait(1));
}

}  // namespace

void Traffic::build(Layer& scene) {
    for (int n = 1; n <= std::ssize(cars); ++n) cars[n - 1] = buildCar(scene, n);
    buildBus(scene);
}

Traffic::Car Traffic::buildCar(Layer& scene, int number) {
    const CarLayout& layout = kCars[number - 1];
    const std::string tyre = numbered("aripollution_car%dTire.png", number);
    Car car;
    car.body = scene.addSprite(numbered("aripollution_Car%d.png", number), {kLeftEnd, layout.lowerLane},
                               {.z = 4, .scale = kTurnedRound});
    car.tyres = {car.body->addSprite(tyre, layout.frontTyre), car.body->addSprite(tyre, layout.rearTyre)};
    const Size size = car.body->size();
    // The right edge of the picture is the car's rear, as it is drawn facing left.
    car.smoke = car.body->addSprite("aripollution_carsmok1.png", {size.width, size.height / 3}, {.z = -1});
    car.smoke->run(forever(animate(frames("aripollution_carsmok%d.png", 1, 6), 0.1)));
    car.rollTyres();
    car.body->run(forever(lap(layout)));
    return car;
}

void Traffic::buildBus(Layer& scene) {
    bus = scene.addSprite("aripollution_Bus.png", {kLeftEnd, kBusLowerLane}, {.z = 10});
    busTyres = {bus->addSprite("aripollution_bustire.png", {59.59, 17.16}),
                bus->addSprite("aripollution_bustire.png", {221.39, 20.64})};
}

bool Traffic::tryStopCar(Point touch) {
    for (const Car& car : cars) {
        // A stopped car is passed over, so it is not counted twice and does not keep the touch
        // from a moving one.
        if (car.body->tag() == kStopped || !car.body->contains(touch)) continue;
        car.stop();
        ++doneCount;
        return true;
    }
    return false;
}

void Traffic::makeWayForBus() {
    for (const Car& car : cars) car.driveOff();
    // The cars are gone by 0.2 + 2 = 2.2, just before the bus sets off.
    bus->run(wait(2.3), forever(busRound()));
    for (Sprite* tyre : busTyres) tyre->run(wait(2.3), spin(1));
}

void Traffic::Car::rollTyres() const {
    for (Sprite* tyre : tyres) tyre->run(forever(rotateBy(-360, 1.2)));
}

void Traffic::Car::stop() const {
    body->setTag(kStopped);
    body->setZ(1);  // The moving cars pass in front of it.
    // Each part runs its own actions, so stopping the body alone would leave the tyres turning.
    for (Sprite* part : {body, tyres[0], tyres[1], smoke}) part->stopActions();
    smoke->hide();
}

void Traffic::Car::driveOff() const {
    // The scale still tells which way the car was heading when it stopped.
    const double ahead = body->scale() == kTurnedRound ? kRightEnd : kLeftEnd;
    body->run(wait(0.2), moveTo({ahead, body->position().y}, 2));
    rollTyres();
}

}  // namespace game
