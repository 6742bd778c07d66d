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
    void maskWithoutClear();
    void mask() { maskWithoutClear(); }
    void maskWithClear(Colour colour);
    /// Punches the mask where it is now, in addition to the holes so far.
    void reDrawMask();

    // Neither changes the snapshot before the next mask operation.
    void setObject(const Node& maskedObject) { object = &maskedObject; }
    void setMask(std::unique_ptr<Sprite> mask);

    Sprite& maskSprite() const { return *shape; }
    Canvas& getMasked() const { return *masked; }

private:
    const Node* object;
    std::unique_ptr<Sprite> shape;
    Canvas* masked = nullptr;
};

}  // namespace game
