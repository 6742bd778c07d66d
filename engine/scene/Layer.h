#pragma once

#include "scene/Node.h"

namespace engine {

/// A window-sized node that is placed by its origin, scales about its centre, and can take input.
///
/// Touches come in the layer's own space: one finger, inside the screen, with at most one move a frame. A touch goes to
/// the topmost layer that wants it, and stays with that one.
class Layer : public Node {
public:
    Layer();

    Layer* asLayer() override { return this; }
    Size size() const override { return size_; }
    Transform toParent() const override {
        return Transform::placing(pivot(), position() + pivot(), scale(), rotation());
    }

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    virtual bool wantsTouch(Point) const { return true; }
    virtual void touchBegan(Point) {}
    virtual void touchMoved(Point) {}
    virtual void touchEnded(Point) {}
    virtual void backKeyPressed() {}

private:
    Size size_;
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

}  // namespace engine
