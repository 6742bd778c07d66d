#pragma once

#include "Globals.h"

namespace game {

/// The pot that brings the material from one machine to the next: the child drags it up to a hopper, where it is
/// tipped.
class PouringPot {
public:
    struct Layout {
        Point home;
        Point shadow;
        Point ring;
        Point hopper;  ///< The middle of its mouth, where the hint ends.
        int z;
    };

    /// The pot and its shadow go on `stage`, and the ring on the scene that holds it.
    void build(Layer& stage, const Layout& where);
    /// What the pot holds is added to this, and is drawn behind its near wall.
    Sprite& sprite() const { return *pot; }

    bool canBeTakenAt(Point touch) const;
    void take();
    void lift() { potShadow->hide(); }
    /// Says whether the pot has reached the ring.
    bool carryTo(Point touch);
    /// The ring is off to one side, but a pot that is let go right over the hopper has come far enough too.
    bool isOverHopper() const;
    void putBack();

    /// Out of the child's hands for good: from `point` the pot does its `tipping`, and then flies home.
    void pour(Point point, Action tipping, double secondsHome);
    void hide();

private:
    Layout layout{};
    Sprite* pot = nullptr;
    Sprite* potShadow = nullptr;
    Sprite* dropTarget = nullptr;
};

}  // namespace game
