#pragma once

#include "Globals.h"

namespace game {

/// Plays a clip when it starts, and cuts it when its time is up or its node's actions are stopped.
class SoundAction : public TimedStep {
public:
    SoundAction(std::string fileName, double seconds) : TimedStep(seconds), file(std::move(fileName)) {}

    void onActionStart(Node& target) override {
        TimedStep::onActionStart(target);
        effect = playEffect(file);
    }

    void stop() override { stopEffect(effect); }

private:
    std::string file;
    EffectId effect;
};

/// A spoken line, which tells the child what to do next.
using VoiceOver = SoundAction;

}  // namespace game
