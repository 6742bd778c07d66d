#pragma once

#include <filesystem>
#include <span>

#include "audio/Audio.h"
#include "runtime/Transition.h"
#include "storage/Store.h"

// What a game asks of the running engine.
namespace engine {

void setDesignSize(Size size);

/// The scene is built at the end of the frame. Until the change is complete, input and further changes are ignored.
void replaceScene(SceneEntry entry, Transition transition = {});
/// The covered scene stands still until the pop, and is released if the covering one is replaced.
void pushScene(SceneEntry entry, Transition transition = {});
void popScene();

EffectId playEffect(const std::string& name);
EffectId loopEffect(const std::string& name);
void stopEffect(EffectId effect);
void stopAllEffects();
/// For the music, the volumes and pausing.
Audio& audio();

Store& store();
const std::filesystem::path& dataDirectory();

/// Asks the host to run its method of that name. A host that has none does nothing.
void callHost(const std::string& method);

/// From 0 to `count` - 1.
int randomBelow(int count);
double randomBetween(double low, double high);
void shuffle(std::span<int> numbers);

}  // namespace engine
