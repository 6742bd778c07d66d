#pragma once

#include <functional>
#include <string>

namespace engine {

/// Something the game did that a picture of the screen would not show.
struct Event {
    enum class Kind { Sound, Stop, StopAll, Music, Volume, Particles, Scene, Host, Missing };

    Kind kind;
    std::string name{};
    unsigned id = 0;
    bool loop = false;
    double value = 0;
};

using Observer = std::function<void(const Event&)>;

}  // namespace engine
