#pragma once

#include "runtime/Stage.h"

namespace engine {

/// Brings one finger and the back key to the layers of the running scene. Points are in the screen's design units.
class Input {
public:
    explicit Input(Stage& stage) : stage_(stage) {}

    /// Ignored while a finger is down.
    void press(Point point);
    /// Only the last move before a frame counts: rubbing must not depend on how often the mouse reports.
    void move(Point point);
    void release(Point point);
    /// Lifts the finger where it is.
    void release();
    void back();

    /// To be called as each frame begins.
    void deliverMove();
    /// The rest of the present touch goes nowhere.
    void dropTouch() { receiver_ = nullptr; }

private:
    Layer* topmost(const std::function<bool(const Layer&)>& qualifies) const;
    void deliver(void (Layer::*handler)(Point));

    Stage& stage_;
    const Layer* receiver_ = nullptr;
    Point finger_;
    bool down_ = false;
    bool moved_ = false;
};

}  // namespace engine
