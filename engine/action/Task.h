#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "action/Action.h"

namespace engine {

/// Tells timers apart by the method that they call.
class TimerName {
public:
    template <typename Owner>
    explicit TimerName(void (Owner::*method)()) {
        static_assert(sizeof method <= sizeof bytes_);
        std::memcpy(bytes_.data(), &method, sizeof method);
    }

    bool operator==(const TimerName&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> bytes_{};
};

/// An action that a node is running, either as such or as a timer. The frame that advances it shares it with the node,
/// so a callback can end it, or destroy the node, from within.
struct Task {
    Node* target;
    Action action;
    std::optional<TimerName> timer;
    std::uint64_t serial;  ///< Tasks advance in the order in which they were asked for.
    bool paused = false;
    bool over = false;

    void advance(double seconds) {
        if (!over && !paused && action.advance(*target, seconds)) over = true;
    }

    void end() {
        over = true;
        action.stop();
    }
};

}  // namespace engine
