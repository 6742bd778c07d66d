/*
 * Builds the shared signs from sprites, sounds and looping actions. A control's opacity doubles as
 * its armed flag, which trips() reads and clears.
 */
#include "Cues.h"

namespace game {

bool trips(Node* control, Point touch) {
    if (!isArmed(control) || !control->contains(touch)) return false;
    // Disarmed on the hit itself, so a second tap before the next arm() is refused.
    disarm(control);
    return true;
}

Action HighlightPulse() {
    return forever(dip(1.2));
}

Action spin(double secondsPerTurn) {
    return forever(rotateBy(360, secondsPerTurn));
}

Action HandleTurn() {
    return repeat(3, SoundAction("step5_rotate.mp3", 0.16));
}

Sprite* addDropTarget(Node& parent, Point position, int z, double secondsPerTurn) {
    Sprite* ring = parent.addSprite("putHint.png", position, {.z = z, .shown = false});
    // It spins even while hidden, so a level only has to show it.
    ring->run(spin(secondsPerTurn));
    return ring;
}

Sprite* addContactBox(Node& parent) {
    return parent.addSprite("Brush_1.png", {701.2, 541.18}, {.z = -1});
}

void StepSparkle(Node& parent, Point position, int z) {
    playEffect("object_tap_sparkle.mp3");
    parent.addParticles("complet.plist", position, z);
}

}  // namespace game
