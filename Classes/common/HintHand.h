#pragma once

#include "Globals.h"

namespace game {

/// The pointing hand that shows what to do next. Each hint takes the place of the one before.
class HintHand : public Sprite {
public:
    struct Drag {
        Point from;
        Point to;
        double seconds;
        double fromAngle = 0;
        double toAngle = 0;
        double rest = 0.3;  ///< Hidden, before it starts again.
    };

    /// Hidden at first.
    static HintHand* addTo(Node& parent, int z);

    HintHand() : Sprite("hand.png") {}

    /// Stands there and pulses, for a tap. The fingertip is 40 above `position` when the hand is upright.
    void pointAt(Point position, double angle = 0);
    /// Shows a drag over and over.
    void demonstrate(const Drag& drag);
    void dismiss();
};

}  // namespace game
