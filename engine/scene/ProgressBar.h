#pragma once

#include "scene/Sprite.h"

namespace engine {

/// An upright picture that is uncovered from the bottom up. It starts at 0 %.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = percent; }

private:
    void draw(DrawList& quads, const Transform& toTarget) const override {
        quads.push_back(quad(toTarget));
        quads.back().clip = toTarget.bounds({0, 0, size().width, size().height * percent_ / 100});
    }

    double percent_ = 0;
};

}  // namespace engine
