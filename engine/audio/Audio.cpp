/*
 * Plays music and effects through SDL_mixer and tells an observer of each request to play, stop or
 * change volume before acting on it, so the observer sees the same events with or without a sound
 * device. Audio hands out the effect numbers; Mixer exists only if the device opened, and ties
 * numbers to channels and names to decoded clips. Clips are decoded on first use and stay cached
 * until releaseUnused or the end.
 */
#include "audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

#include "core/Log.h"
#include "core/Owned.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The stream is ours to close, because the mixer forgets to when it cannot tell the file's format.
Mix_Chunk* loadClip(const std::filesystem::path& file) {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
    // The stream closes on return, so the mixer is told not to close it as well.
    return stream ? Mix_LoadWAV_RW(stream.get(), /*freesrc*/ 0) : nullptr;
}

}  // namespace

/// The open sound device, with the clips decoded for it.
class Audio::Mixer {
public:
    static std::unique_ptr<Mixer> open(Assets& assets) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0)
            return std::make_unique<Mixer>(assets);
        // Without a device this returns null, which Audio's methods check for before they touch
        // the mixer.
        logLine(std::string("No sound: ") + Mix_GetError());
        return nullptr;
    }

    explicit Mixer(Assets& assets) : assets_(assets) { Mix_AllocateChannels(kChannels); }

    // Music and clips must go before the device closes; left to the members' own destruction, they
    // would be freed after it.
    ~Mixer() {
        music_.reset();
        clips_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& name) {
        // The new music loads before the old is freed. If loading fails, the old is gone all the
        // same and silence follows.
        music_.reset(Mix_LoadMUS(assets_.find(name).c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) assets_.reportMissing(name);
    }

    void play(const std::string& name, unsigned number, bool loop) {
        auto& clip = clips_[name];
        if (!clip) clip.reset(loadClip(assets_.find(name)));
        // A clip that fails to load leaves an empty entry, so the next request for it tries the
        // file again.
        if (!clip) return assets_.reportMissing(name);
        const int channel = spareChannel();
        // The record is overwritten before playing, so the number of an effect that loses its
        // channel here no longer matches anything in stop.
        channels_[channel] = {number, loop};
        // The last argument counts extra repeats: 0 plays the clip once, -1 loops it.
        Mix_PlayChannel(channel, clip.get(), loop ? kForever : 0);
    }

    void stop(unsigned number) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // Records outlive their sounds, so a finished effect may still match; halting its
            // silent channel changes nothing.
            if (channels_[channel].number == number) Mix_HaltChannel(channel);
        }
    }

    void releaseUnused() {
        std::erase_if(clips_, [](const auto& entry) { return !isPlaying(entry.second.get()); });
    }

private:
    struct Channel {
        unsigned number = 0;
        bool loop = false;
    };

    static bool isPlaying(const Mix_Chunk* clip) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A channel that has fallen silent still names its last clip, so both tests are
            // needed. Paused channels count as playing, which keeps their clips.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == clip) return true;
        }
        return false;
    }

    /// A silent one, or else the one whose effect will be missed least: the oldest that would end anyway.
    int spareChannel() const {
        // False sorts before true, so one-shot effects go before loops, and lower, older numbers
        // first. Among loop 3, one-shot 7 and one-shot 9, number 7 gives way.
        const auto worth = [this](int channel) {
            return std::pair(channels_[channel].loop, channels_[channel].number);
        };
        int spare = 0;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!Mix_Playing(channel)) return channel;
            if (worth(channel) < worth(spare)) spare = channel;
        }
        return spare;
    }

    Assets& assets_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> clips_;
    std::array<Channel, kChannels> channels_;
};

Audio::Audio(Assets& assets, Observer observer) : observer_(std::move(observer)), mixer_(Mixer::open(assets)) {}

Audio::~Audio() = default;

void Audio::playMusic(const std::string& name) {
    observer_({.kind = Event::Kind::Music, .name = name});
    if (mixer_) mixer_->playMusic(name);
}

void Audio::setMusicVolume(double volume) {
    observer_({.kind = Event::Kind::Volume, .name = "music", .value = volume});
    if (mixer_) Mix_VolumeMusic(mixerVolume(volume));
}

EffectId Audio::playEffect(const std::string& name, bool loop) {
    // The view in EffectId points into the set, whose strings stay put as others are added, so it
    // holds as long as this Audio lives. Counting starts at 1, which leaves 0 to mean no effect.
    const EffectId effect{++lastNumber_, *names_.insert(name).first};
    observer_({.kind = Event::Kind::Sound, .name = name, .id = effect.number, .loop = loop});
    if (mixer_) mixer_->play(name, effect.number, loop);
    return effect;
}

void Audio::stopEffect(EffectId effect) {
    // Channels that were never used carry number 0 too, so the default id stops here, unreported.
    if (effect.number == 0) return;
    observer_({.kind = Event::Kind::Stop, .name = std::string(effect.name), .id = effect.number});
    if (mixer_) mixer_->stop(effect.number);
}

void Audio::stopAllEffects() {
    observer_({.kind = Event::Kind::StopAll});
    if (mixer_) Mix_HaltChannel(kEveryChannel);
}

void Audio::setEffectsVolume(double volume) {
    observer_({.kind = Event::Kind::Volume, .name = "effects", .value = volume});
    if (mixer_) Mix_Volume(kEveryChannel, mixerVolume(volume));
}

void Audio::pause() {
    if (!mixer_) return;
    Mix_PauseMusic();
    Mix_Pause(kEveryChannel);
}

void Audio::resume() {
    if (!mixer_) return;
    Mix_ResumeMusic();
    Mix_Resume(kEveryChannel);
}

void Audio::releaseUnused() {
    if (mixer_) mixer_->releaseUnused();
}

}  // namespace engine
