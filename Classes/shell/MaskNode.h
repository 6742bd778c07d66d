#pragma once

#include "Globals.h"

namespace game {

/// Shows a window-sized snapshot of an object with the shape of a mask sprite punched out of it.
class MaskNode : public Node {
public:
    /// `object` has to outlive the node's last mask operation.
    static std::unique_ptr<MaskNode> createMaskForObject(const Node& object, std::unique_ptr<Sprite> mask) {
        return std::make_unique<MaskNode>(object, std::move(mask));
    }

    MaskNode(const Node& maskedObject, std::unique_ptr<Sprite> mask);

    /// Draws the object over the snapshot so far, and punches the mask.
    void mask();
    void maskWithClear(Colour colour);
    /// Punches the mask where it is now, in addition to the holes so far.
    void reDrawMask();

    Sprite& maskSprite() const { return *shape; }

private:
    const Node& object;
    std::unique_ptr<Sprite> shape;
    Canvas* masked = nullptr;
};

}  // namespace game
