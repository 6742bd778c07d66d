#pragma once

#include "Cues.h"

namespace game {

/// A piece of a jigsaw, which is dragged from its thumb onto its shadow. The three sprites have one parent.
struct JigsawPiece {
    /// From the thumb to the finger.
    void take(Point touch, int z) const;
    /// Follows the finger, and says whether that has brought it near enough to snap into place.
    bool carryTo(Point touch) const;
    void putBack(Scale thumbScale) const;
    bool isFitted() const { return sprite->tag() == kDone; }

    Sprite* thumb = nullptr;
    Sprite* shadow = nullptr;
    Sprite* sprite = nullptr;
};

}  // namespace game
