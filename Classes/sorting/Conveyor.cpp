/*
 * Builds a roller belt and moves two copies of one segment across the view in turn. Pieces are
 * children of a segment, so they ride along without actions of their own, and build must run
 * before addPiece can hang them there. start gives both segments rounds of equal length, half a
 * round out of step, and stop ends everything that start began.
 */
#include "Conveyor.h"

#include "Cues.h"

namespace game {
namespace {

/// In a segment's own space.
constexpr Point BeltSlots[Conveyor::kSlotsPerSegment] = {
    {908.4, 94.93},  {940.34, 58.45}, {813.56, 66.47}, {772.05, 80},    {693.26, 69.47},
    {632.3, 91.93},  {586.42, 54.47}, {518, 84.95},    {486.06, 54.47}, {381.65, 68},
    {293.29, 88.93}, {270.92, 47.99}, {184.5, 53.99},  {119.16, 94.44}, {42.32, 54.96},
};

// Neighbouring points lie 1300 apart, so segments that take equal times keep one speed and never
// close up.
constexpr Point kOffLeft{-800, 414.4};
constexpr Point kInView{500, 414.4};
constexpr Point kOffRight{1800, 414.4};

// Seconds from one of those points to the next.
constexpr double kFast = 3.5;
constexpr double kSlow = 13.52;

// Ends where it begins, in view, so the slow rounds follow the fast one without a visible jump.
Action leadingRound(double seconds) {
    return sequence(moveTo(kOffRight, seconds), moveTo(kOffLeft), moveTo(kInView, seconds));
}

Action trailingRound(double seconds) {
    return sequence(moveTo(kInView, seconds), moveTo(kOffRight, seconds), moveTo(kOffLeft));
}

}  // namespace

void Conveyor::build(Node& scene) {
    scene.addSprite("sorting_Roller_part4.png", {515.08, 227.71}, {.scale = kWide});
    scene.addSprite("sorting_Roller_part2.png", {512, 336.01}, {.scale = kWide});
    scene.addSprite("sorting_Roller_part3.png", {512, 419.34}, {.scale = kWide});
    beltA = scene.addSprite("sorting_Roller_part5.png", kInView, {.scale = kWide});
    beltB = scene.addSprite("sorting_Roller_part5.png", kOffLeft, {.scale = kWide});
    for (int j = 0; j < std::ssize(wheel); ++j) {
        wheel[j] = scene.addSprite("sorting_Roller_part6.png", {30.8 - iphone5pos + 100 * j, 339.5});
    }
    scene.addSprite("sorting_Roller_part1.png", {519.46, 395.43}, {.scale = kWide});
}

Sprite* Conveyor::addPiece(const std::string& picture, int slot) {
    // Slots 0 to 14 go on beltB, which starts out of view; slot 17 is place 2 on beltA.
    Sprite* segment = slot < kSlotsPerSegment ? beltB : beltA;
    return segment->addSprite(picture, BeltSlots[slot % kSlotsPerSegment], {.z = 10, .scale = 0});
}

void Conveyor::start(double after) {
    // The twelve quick turns last 6 seconds, close to the 7 of the fast round.
    for (Sprite* one : wheel) one->run(wait(after), repeat(12, rotateBy(360, 0.5)), spin(3));
    beltA->run(wait(after), leadingRound(kFast), forever(leadingRound(kSlow)));
    beltB->run(wait(after), trailingRound(kFast), forever(trailingRound(kSlow)));
    // The sound runs as an action of beltB, so stopping that segment also cuts the clip.
    beltB->run(wait(after), forever(SoundAction("machine_4.mp3", 10)));
}

void Conveyor::stop() {
    beltB->stopActions();
    beltA->stopActions();
    for (Sprite* one : wheel) one->stopActions();
}

}  // namespace game
