#pragma once

#include "FrameClock.h"
#include "GlWindow.h"
#include "Pointer.h"

namespace host {

/// The game in a window.
class Desktop {
public:
    struct Options {
        std::filesystem::path data;
        std::filesystem::path assets;
        bool fullscreen = false;
    };

    /// Throws std::runtime_error if there is no display, no OpenGL ES 2 or no assets.
    explicit Desktop(const Options& options);

    /// Until the player leaves, the window is closed or the process is asked to end.
    void run();

private:
    void handle(const SDL_Event& event);
    void pressKey(SDL_Keycode key);
    void playFrame();
    void rest();
    void answer(const std::string& request);
    bool windowIs(Uint32 flags) const { return (SDL_GetWindowFlags(window_.handle()) & flags) != 0; }

    Video video_;
    GlWindow window_;
    engine::Runtime runtime_;
    Pointer pointer_;
    FrameClock clock_;
    bool leaving_ = false;
};

}  // namespace host
