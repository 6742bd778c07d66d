#include "FrameClock.h"

#include <algorithm>
#include <cmath>

#include "action/Action.h"

namespace host {

constexpr FrameClock::Time kStep{engine::kFrameSeconds};

int FrameClock::takeSteps(Time now) {
    const Time next = std::max(next_.value_or(now), now - (kMostSteps - 1) * kStep);
    // To the nearest step: at 60 Hz, a frame that comes a little early or late must still get exactly one.
    const int steps = static_cast<int>(std::max(1 + std::round((now - next) / kStep), 0.0));
    next_ = next + steps * kStep;
    return steps;
}

}  // namespace host
