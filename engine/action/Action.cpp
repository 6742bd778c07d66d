#include "action/Action.h"

#include <algorithm>
#include <utility>

namespace engine {

std::optional<double> TimedStep::advance(Node& target, double seconds) {
    elapsed_ += seconds;
    if (!hasReached(elapsed_, duration_)) {
        update(target, elapsed_ / duration_);
        return std::nullopt;
    }
    update(target, 1);
    return std::max(elapsed_ - duration_, 0.0);
}

std::optional<double> Action::advance(Node& target, double seconds) {
    if (!std::exchange(underWay_, true)) step_->onActionStart(target);
    const std::optional<double> spare = step_->advance(target, seconds);
    // Stopped from within, and the target may be gone: whatever contains this action must not go on either.
    if (!underWay_) return std::nullopt;
    if (spare) stop();
    return spare;
}

void Action::stop() {
    if (std::exchange(underWay_, false)) step_->stop();
}

}  // namespace engine
