#pragma once

#include <gmock/gmock.h>

#include "Walkthrough.h"

namespace engine {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Colour colour, std::ostream* out) {
    *out << "rgba(" << +colour.red << ", " << +colour.green << ", " << +colour.blue << ", " << +colour.alpha << ')';
}

}  // namespace engine

namespace play {

using testing::ElementsAre;
using testing::IsEmpty;

/// Enough for the difference between a touch and the frame that follows it.
inline constexpr double kTwoFrames = 2.01 * engine::kFrameSeconds;

MATCHER_P2(IsAt, x, y, "") {
    return engine::distance(arg, {static_cast<double>(x), static_cast<double>(y)}) < 0.5;
}

/// How long after it started the latest playing of a sound was cut.
inline double playedFor(const Player& player, const std::string& sound) {
    return player.timeOf(Event::Kind::Stop, sound) - player.timeOf(Event::Kind::Sound, sound);
}

}  // namespace play
