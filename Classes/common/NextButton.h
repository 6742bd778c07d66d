#pragma once

#include "Globals.h"

namespace game {

/// Ends a stage: dims the scene, slides in from the right and waits for a tap. It takes one only from the moment that
/// it starts to slide, because its box reaches into the screen while it waits.
class NextButton : public Sprite {
public:
    /// What a tap does to the effects that are playing.
    enum class Sounds { Keep, Stop };

    /// With a `DimOverlay` of its own, for a scene that has no intro to borrow one from.
    static NextButton* addTo(Node& parent, int z, std::function<void()> MoveToNext);
    static NextButton* addTo(Node& parent, Sprite* DimOverlay, std::function<void()> MoveToNext);

    NextButton(Sprite* DimOverlay, std::function<void()> MoveToNext);

    /// The dimming starts after `delay`, and the button follows half a second later.
    void StageComplet(double delay = 1);
    /// Whether the touch has pressed the button; `MoveToNext` then follows.
    bool tryTap(Point touch, Sounds sounds = Sounds::Keep);
    /// Makes way for another stage of the same scene: the button parks at `x` and the dimming lifts.
    void withdraw(double x = 1200 + iphone5pos);

private:
    Sprite* dim;
    std::function<void()> onTapped;
};

}  // namespace game
