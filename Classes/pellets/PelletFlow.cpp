/*
 * Makes its pellets once, each of a random kind, and reuses them: open() gives them timed falls,
 * and bagIsFull() cuts these short.
 */
#include "PelletFlow.h"

#include "SoundAction.h"

namespace game {
namespace {

/// Where each kind of pellet waits, behind the valve.
constexpr Point kStarts[] = {{219.03, 405.89}, {243.35, 420.32}, {232.49, 412.37}, {243.35, 420.32}, {232.49, 412.37}};
constexpr double kValveLevel = 405.89;
constexpr double kBagLevel = 268.16;

}  // namespace

PelletFlow::PelletFlow() {
    for (Sprite*& pellet : bagPellet) {
        // The kind, 0 to 4, picks both the start and the picture, numbered 1 to 5.
        const int kind = randomBelow(std::size(kStarts));
        pellet = addSprite(numbered("Pellets_use%d.png", kind + 1), kStarts[kind], {.anchor = {0.5, 1}});
    }
}

void PelletFlow::open() {
    for (int i = 0; i < std::ssize(bagPellet); ++i) {
        // Pellets 0 and 1 fall at once, 48 and 49 after 0.5 * 24 = 12 s.
        const int pair = i / 2;
        const double x = bagPellet[i]->position().x;
        const Action fall = sequence(appear(), moveTo({x, kBagLevel}, randomBetween(1, 3)), vanish());
        bagPellet[i]->run(wait(0.5 * pair), fall, moveTo({x, kValveLevel}));
        bagPellet[i]->run(wait(0.5 * pair + 0.3), SoundAction("step5_rotate.mp3", 0.16));
    }
}

void PelletFlow::bagIsFull() {
    for (Sprite* pellet : bagPellet) {
        // Pellets still waiting would otherwise appear again after being hidden.
        pellet->stopActions();
        pellet->hide();
    }
}

}  // namespace game
