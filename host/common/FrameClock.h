#pragma once

#include <chrono>
#include <optional>

namespace host {

/// Turns real time into the game's fixed steps, whatever the display's rate.
class FrameClock {
public:
    /// Since any fixed moment.
    using Time = std::chrono::duration<double>;

    /// After a longer stall the rest is dropped, so that a slow machine plays slowly and does not fall ever further
    /// behind.
    static constexpr int kMostSteps = 6;

    /// How many steps bring the game up to `now`. The first call gives one.
    int takeSteps(Time now);
    Time nextStep() const { return next_.value_or(Time::zero()); }

private:
    std::optional<Time> next_;
};

}  // namespace host
