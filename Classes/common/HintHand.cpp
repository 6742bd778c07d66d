/*
 * Plays the two kinds of hint as endless actions. Each starts with dismiss(), or the old loop
 * would run on beside the new one.
 */
#include "HintHand.h"

namespace game {

HintHand* HintHand::addTo(Node& parent, int z) {
    return parent.add(std::make_unique<HintHand>(), kCentre, {.z = z, .shown = false});
}

void HintHand::pointAt(Point position, double angle) {
    dismiss();
    place(position);
    setRotation(angle);
    show();
    run(forever(dip({1, 1.1})));
}

void HintHand::demonstrate(const Drag& drag) {
    dismiss();
    const Action travel = together(moveTo(drag.to, drag.seconds), rotateTo(drag.toAngle, drag.seconds));
    run(forever(moveTo(drag.from), rotateTo(drag.fromAngle), appear(), travel, vanish(), wait(drag.rest)));
}

void HintHand::dismiss() {
    stopActions();
    // A pulse can be stopped halfway, which would leave the hand stretched.
    setScale(1);
    hide();
}

}  // namespace game
