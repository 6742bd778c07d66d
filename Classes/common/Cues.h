#pragma once

#include "SoundAction.h"

// The small signs by which every level tells the child what can be touched and what has gone well.
namespace game {

/// The tag of a thing that has been put where it belongs.
inline constexpr int kDone = 5;

// A control acts only while it is armed. The flag is the last step of its opacity, which cannot be seen.
inline constexpr int kArmed = 255;
inline constexpr int kDisarmed = 254;

inline void arm(Node* control) {
    control->setOpacity(kArmed);
}

inline void disarm(Node* control) {
    control->setOpacity(kDisarmed);
}

inline bool isArmed(const Node* control) {
    return control->opacity() == kArmed;
}

/// Whether a touch, in the space of the control's parent, works the control. If so the control is disarmed.
bool trips(Node* control, Point touch);

/// Swells and shrinks without end.
Action HighlightPulse();
/// Turns clockwise without end.
Action spin(double secondsPerTurn);
/// The three clicks of a handle or valve that is turned.
Action HandleTurn();

/// A hidden, turning ring, to be shown while the thing that belongs there is held.
Sprite* addDropTarget(Node& parent, Point position, int z = 0, double secondsPerTurn = 3);
/// A small box behind the background that follows the working end of a tool.
Sprite* addContactBox(Node& parent);

/// Celebrates a finished step.
void StepSparkle(Node& parent, Point position, int z = 80);

}  // namespace game
