#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "storage/Assets.h"

namespace engine {

/// One playing of an effect. Its number is never reused, so stopping an old one, or the default, is harmless.
struct EffectId {
    unsigned number = 0;
    std::string_view name{};
};

/// Background music and sound effects. Without a sound device everything works, in silence.
class Audio {
public:
    Audio(Assets& assets, Observer observer);
    ~Audio();

    void playMusic(const std::string& name);
    void setMusicVolume(double volume);

    EffectId playEffect(const std::string& name, bool loop);
    void stopEffect(EffectId effect);
    void stopAllEffects();
    /// Also applies to the effects that are playing.
    void setEffectsVolume(double volume);

    void pause();
    void resume();

    /// Frees the decoded clips that are not playing.
    void releaseUnused();

private:
    class Mixer;

    Observer observer_;
    std::unique_ptr<Mixer> mixer_;
    std::set<std::string> names_;
    unsigned lastNumber_ = 0;
};

}  // namespace engine
