#pragma once

#include <utility>

#include "GlWindow.h"
#include "runtime/Runtime.h"
#include "scene/Sprite.h"

namespace host {

struct TimedEvent : engine::Event {
    double time;
};

/// The real game, engine and assets, with a script in place of the window, the clock and the loudspeaker.
class Playtest {
public:
    struct Options {
        std::filesystem::path data;
        std::filesystem::path assets{};
        std::uint64_t seed = 0;
        bool draw = false;  ///< Draw and time every frame, not only those for screenshots.
    };

    explicit Playtest(const Options& options);
    /// With something other than the game, for testing the engine.
    Playtest(const Options& options, std::unique_ptr<engine::Application> application);

    // Each of these runs one frame. Points are in the screen's design units.
    void down(engine::Point point);
    void move(engine::Point point);
    void up(engine::Point point);
    void back();
    void frame();

    void pause() { runtime_.pause(); }
    void resume() { runtime_.resume(); }
    void recreateSurface();

    engine::Image screenshot();
    /// The sprites, buttons, progress bars and labels of the running scene, hidden ones too, in drawing order.
    std::vector<const engine::Sprite*> sprites();
    const std::string& scene() { return runtime_.stage().scene()->name(); }
    double time() const { return runtime_.time(); }
    engine::Runtime& runtime() { return runtime_; }

    // All since they were last taken.
    std::vector<TimedEvent> takeEvents() { return std::exchange(events_, {}); }
    std::vector<double> takeFrameMilliseconds() { return std::exchange(frameMilliseconds_, {}); }

private:
    void frameAfter(const std::function<void()>& input);

    bool draw_;
    std::vector<TimedEvent> events_;
    std::vector<double> frameMilliseconds_;
    Video video_;
    GlWindow window_;
    engine::Runtime runtime_;
};

}  // namespace host
