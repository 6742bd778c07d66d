#pragma once

#include <filesystem>

#include "audio/Audio.h"
#include "core/Random.h"
#include "graphics/Fonts.h"
#include "graphics/Renderer.h"
#include "graphics/TextureCache.h"
#include "runtime/Application.h"
#include "runtime/Input.h"
#include "storage/Store.h"

namespace engine {

struct Settings {
    std::vector<std::filesystem::path> assetDirectories;
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 0;
    /// Hears every event, among them the game's requests to the host.
    Observer observer = [](const Event&) {};
};

/// The engine as a host drives it. There is one at a time, and all calls come from the thread of its GL context.
class Runtime {
public:
    /// Throws std::runtime_error if the assets are not there.
    Runtime(Settings settings, std::unique_ptr<Application> application);
    ~Runtime();

    static Runtime& current();

    // What the host tells us.

    /// With a new GL context current. The first call launches the application; later ones put everything back on the
    /// GPU. Throws std::runtime_error if the context is of no use.
    void surfaceCreated(int width, int height);
    /// The part of the surface that the design area is stretched over.
    void setViewport(const Viewport& viewport) { viewport_ = viewport; }

    /// Advances the game by kFrameSeconds, unless it is in the background.
    void step();
    void draw();

    // In the screen's design units.
    void touchDown(Point point);
    void touchMove(Point point) { input_.move(onScreen(point)); }
    void touchUp(Point point) { input_.release(onScreen(point)); }
    void endTouch() { input_.release(); }
    void backKey();

    void pause();
    void resume();

    // What the game and the host can ask.

    /// Game seconds since the launch.
    double time() const { return static_cast<double>(frames_) * kFrameSeconds; }
    const Viewport& viewport() const { return viewport_; }
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    const std::filesystem::path& dataDirectory() const { return settings_.dataDirectory; }
    void report(const Event& event) const { settings_.observer(event); }

    Assets& assets() { return assets_; }
    Audio& audio() { return audio_; }
    Fonts& fonts() { return fonts_; }
    Random& random() { return random_; }
    Renderer& renderer() { return *renderer_; }
    Stage& stage() { return *stage_; }
    Store& store() { return store_; }
    TextureCache& textures() { return textures_; }

private:
    Point onScreen(Point point) const;
    void settle();

    Settings settings_;
    std::unique_ptr<Application> application_;
    Assets assets_;
    Store store_;
    Random random_;
    Audio audio_;
    Fonts fonts_;
    std::optional<Renderer> renderer_;
    TextureCache textures_;
    std::optional<Stage> stage_;
    Input input_;
    DrawList quads_;
    Viewport viewport_;
    Size designSize_;
    std::uint64_t frames_ = 0;
    bool paused_ = false;
};

}  // namespace engine
