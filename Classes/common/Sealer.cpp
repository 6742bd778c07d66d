/*
 * Builds two hinged jaws and a lever, and moves all three on one call to pinch(). The lever is
 * built disarmed and only shown working here.
 */
#include "Sealer.h"

#include "PlantControls.h"

namespace game {
namespace {

constexpr double kGape = 30;

Action bite(double openAngle) {
    return sequence(wait(0.3), rotateTo(0, 0.5), wait(0.1), rotateTo(openAngle, 0.5));
}

}  // namespace

Sealer* Sealer::addTo(Node& parent, int z) {
    return parent.add(std::make_unique<Sealer>(), {}, {.z = z});
}

Sealer::Sealer() {
    sealerJaw1 = addSprite("organic_packing_part1.png", {798.97, 636.51}, {.anchor = {0.5, 0.9}, .rotation = kGape});
    // As a child of the first jaw it inherits that jaw's turn: 30 - 30 = 0, so it hangs upright
    // while its hinge swings. Both bites need equal timing to keep this.
    sealerJaw2 = sealerJaw1->addSprite("organic_packing_part2.png", {20.58, 16.65},
                                       {.z = -1, .anchor = {0.8, 0.9}, .rotation = -kGape});
    sealerHandle = addPipeLever(*this, {797.99, 701});
}

void Sealer::pinch() {
    playEffect("button_pressed.mp3");
    sealerHandle->run(flick(kLeverOn), wait(0.4), showPicture(kLeverOff));
    sealerJaw1->run(bite(kGape));
    sealerJaw2->run(bite(-kGape));
}

}  // namespace game
