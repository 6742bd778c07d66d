/*
 * Runs a game in a hidden window, one frame for each input. The inputs go through frameAfter,
 * which applies them, advances the runtime by one step and, if drawing is on, draws and times the
 * frame. What the runtime reports is kept in events_ with its time until the caller takes it.
 */
#include "Playtest.h"

#include <GLES2/gl2.h>

#include <chrono>

#include "AssetFolders.h"
#include "GameApp.h"
#include "Heap.h"

namespace host {

using namespace engine;

namespace {

// SDL reads the driver hints when its subsystems start, so they are set before the Video is made.
// The override makes "offscreen" win over SDL_VIDEODRIVER in the environment, while an audio
// driver named there still wins over "dummy".
Video videoWithoutDevices() {
    poolFreedMemory();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody reads SDL's events here, so signals must act as usual.
    return {};
}

}  // namespace

Playtest::Playtest(const Options& options) : Playtest(options, std::make_unique<game::GameApp>()) {}

Playtest::Playtest(const Options& options, std::unique_ptr<Application> application)
    : draw_(options.draw),
      video_(videoWithoutDevices()),
      window_(video_, kWindowWidth, kWindowHeight, SDL_WINDOW_HIDDEN),
      runtime_({assetFolders(options.assets), options.data, options.seed,
                [this](const Event& event) {
                    events_.push_back({event, time()});
                }},
               std::move(application)) {
    runtime_.surfaceCreated(kWindowWidth, kWindowHeight);
}

void Playtest::down(Point point) {
    frameAfter([&] { runtime_.touchDown(point); });
}

void Playtest::move(Point point) {
    frameAfter([&] { runtime_.touchMove(point); });
}

void Playtest::up(Point point) {
    frameAfter([&] { runtime_.touchUp(point); });
}

void Playtest::back() {
    frameAfter([&] { runtime_.backKey(); });
}

void Playtest::frame() {
    frameAfter([] {});
}

void Playtest::frameAfter(const std::function<void()>& input) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    input();
    runtime_.step();
    if (!draw_) return;
    runtime_.draw();
    // Waits until the drawing is done; otherwise the time would cover little more than handing
    // over the commands.
    glFinish();
    frameMilliseconds_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

void Playtest::recreateSurface() {
    window_.renewContext();
    runtime_.surfaceCreated(kWindowWidth, kWindowHeight);
}

Image Playtest::screenshot() {
    // Draws first, because without the draw option no frame has put a picture on the screen. This
    // drawing is neither a step nor timed.
    runtime_.draw();
    return Renderer::readScreen(runtime_.viewport());
}

// The pointers lead into the running scene, so use them before the next frame, which may remove
// nodes.
std::vector<const Sprite*> Playtest::sprites() {
    std::vector<const Sprite*> found;
    runtime_.stage().scene()->forEach([&](Node& node) {
        // Only a canvas has no name.
        if (const Sprite* sprite = node.asSprite(); sprite && !sprite->picture().empty()) found.push_back(sprite);
    });
    return found;
}

}  // namespace host
