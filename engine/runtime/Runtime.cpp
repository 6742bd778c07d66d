/*
 * Ties the engine's parts together and passes the host's calls on to them. A step delivers the
 * waiting move, advances the stage and then settles it; drawing loads the textures, collects the
 * quads and renders them. The first surface launches the application, so it must come before any
 * drawing.
 */
#include "runtime/Runtime.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {

Runtime* instance = nullptr;

}  // namespace

Runtime::Runtime(Settings settings, std::unique_ptr<Application> application)
    : settings_(std::move(settings)),
      application_(std::move(application)),
      assets_(settings_.assetDirectories, settings_.observer),
      store_(settings_.dataDirectory),
      random_(settings_.seed),
      audio_(assets_, settings_.observer),
      fonts_(assets_),
      textures_(assets_),
      stage_(settings_.observer),
      input_(*stage_) {
    assert(!instance);
    instance = this;
}

Runtime::~Runtime() {
    stage_.reset();  // The scenes stop their sounds as they go, for which they need the runtime.
    instance = nullptr;
}

Runtime& Runtime::current() {
    return *instance;
}

void Runtime::surfaceCreated(int width, int height) {
    const bool first = !renderer_;
    // Replacing the renderer ends the old context's token, so the next draw uploads every texture
    // in use again.
    renderer_.emplace(assets_);
    viewport_ = {0, 0, width, height};
    if (!first) return;
    designSize_ = {static_cast<double>(width), static_cast<double>(height)};
    application_->onLaunch(designSize_);
    settle();
}

void Runtime::step() {
    if (paused_) return;
    ++frames_;
    input_.deliverMove();
    stage_->advance();
    settle();
}

void Runtime::settle() {
    if (!stage_->settle()) return;
    // When the stage has settled a change, the old receiver may be gone, and textures and sounds
    // may have lost their last user.
    input_.dropTouch();
    textures_.releaseUnused();
    audio_.releaseUnused();
}

void Runtime::draw() {
    // Also the pictures that are not showing yet, so that no later frame has to wait for one.
    renderer_->load(textures_.all());
    stage_->collectQuads(quads_);
    renderer_->draw(quads_, designSize_, viewport_);
    // Quads share ownership of their textures, so leftovers would keep the cache from releasing
    // them.
    quads_.clear();
}

Point Runtime::onScreen(Point point) const {
    return {std::clamp(point.x, 0.0, designSize_.width), std::clamp(point.y, 0.0, designSize_.height)};
}

void Runtime::touchDown(Point point) {
    if (!paused_) input_.press(onScreen(point));
}

void Runtime::backKey() {
    if (!paused_) input_.back();
}

void Runtime::pause() {
    if (std::exchange(paused_, true)) return;
    // With the finger lifted here, moves and releases that arrive during the pause are ignored by
    // the input itself; only new presses and the back key need a check.
    endTouch();
    application_->onBackground();
}

void Runtime::resume() {
    if (std::exchange(paused_, false)) application_->onForeground();
}

}  // namespace engine
