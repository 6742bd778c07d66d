#pragma once

#include "Cues.h"
#include "HintHand.h"

// The handles, motor switches and pipe levers by which the three plants are worked. Each is built disarmed.
namespace game {

inline constexpr const char* kMotorOff = "Motter_Off.png";
inline constexpr const char* kMotorOn = "Motter_on.png";
inline constexpr const char* kLeverOff = "Pipe_Handle_Off.png";
inline constexpr const char* kLeverOn = "Pipe_Handle_On.png";

inline Sprite* addHandle(Node& parent, Point position, int z = 0) {
    return parent.addSprite("Comman_Machinehandle.png", position, {.z = z, .opacity = kDisarmed});
}

inline Sprite* addMotorSwitch(Node& parent, Point position, int z = 0) {
    return parent.addSprite(kMotorOff, position, {.z = z, .opacity = kDisarmed});
}

inline Sprite* addPipeLever(Node& parent, Point position, int z = 0) {
    return parent.addSprite(kLeverOff, position, {.z = z, .opacity = kDisarmed});
}

/// A handle turns, and clicks as it starts.
inline Action crank(double seconds, double degrees = 360) {
    return together(HandleTurn(), rotateBy(degrees, seconds));
}

/// A pipe lever ducks and comes up as `kLeverOn` or `kLeverOff`, in 0.3 s.
inline Action flick(const char* picture) {
    return sequence(scaleTo(0.8, 0.1), showPicture(picture), wait(0.1), scaleTo(1, 0.1));
}

/// Arms a control and points at it from `below`. The control may lie on another layer than the hand.
inline void offerControl(HintHand* hand, Node* control, double below = 40) {
    arm(control);
    hand->pointAt(control->parent()->pointIn(*hand->parent(), control->position()) - Point{0, below});
}

}  // namespace game
