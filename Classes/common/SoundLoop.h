#pragma once

#include <utility>

#include "Globals.h"

namespace game {

/// A looping effect that cannot outlast its scene.
class SoundLoop {
public:
    SoundLoop() = default;
    ~SoundLoop() { stop(); }
    SoundLoop(const SoundLoop&) = delete;
    SoundLoop& operator=(const SoundLoop&) = delete;

    /// Does nothing if it has been started and not stopped.
    void start(const std::string& name) {
        if (effect.number == 0) effect = loopEffect(name);
    }

    void stop() { stopEffect(std::exchange(effect, {})); }

private:
    EffectId effect;
};

}  // namespace game
