/*
 * Forwards a game's free-function calls to the parts of the one current Runtime, such as its
 * stage, audio, store and random numbers. Nothing is kept here: the runtime is looked up afresh on
 * each call, so one must be current. Scene changes are only requests, which return before the new
 * scene exists.
 */
#include "runtime/Services.h"

#include "runtime/Runtime.h"

namespace engine {

void setDesignSize(Size size) {
    Runtime::current().setDesignSize(size);
}

void replaceScene(SceneEntry entry, Transition transition) {
    Runtime::current().stage().replace(std::move(entry), transition);
}

void pushScene(SceneEntry entry, Transition transition) {
    Runtime::current().stage().push(std::move(entry), transition);
}

void popScene() {
    // Has no effect while a single scene is left, since the stage keeps its last one.
    Runtime::current().stage().pop();
}

EffectId playEffect(const std::string& name) {
    return audio().playEffect(name, /*loop*/ false);
}

EffectId loopEffect(const std::string& name) {
    return audio().playEffect(name, /*loop*/ true);
}

void stopEffect(EffectId effect) {
    audio().stopEffect(effect);
}

void stopAllEffects() {
    audio().stopAllEffects();
}

Audio& audio() {
    return Runtime::current().audio();
}

Store& store() {
    return Runtime::current().store();
}

const std::filesystem::path& dataDirectory() {
    return Runtime::current().dataDirectory();
}

void callHost(const std::string& method) {
    // Sent as an event that carries the method's name, so no result comes back.
    Runtime::current().report({Event::Kind::Host, method});
}

int randomBelow(int count) {
    return Runtime::current().random().below(count);
}

double randomBetween(double low, double high) {
    return Runtime::current().random().between(low, high);
}

void shuffle(std::span<int> numbers) {
    Runtime::current().random().shuffle(numbers);
}

}  // namespace engine
