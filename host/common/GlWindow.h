#pragma once

#include <SDL.h>

#include "core/Owned.h"

namespace host {

inline constexpr int kWindowWidth = 1366;
inline constexpr int kWindowHeight = 768;

/// SDL's video system, for as long as this lives. Throws std::runtime_error if there is no display.
class Video {
public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// A window with a current OpenGL ES 2 context. Throws std::runtime_error if either cannot be had.
class GlWindow {
public:
    GlWindow(const Video&, int width, int height, Uint32 flags);

    SDL_Window* handle() const { return window_.get(); }

    /// Destroys the context and makes a new one.
    void renewContext();

private:
    engine::Owned<SDL_Window, SDL_DestroyWindow> window_;
    engine::Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace host
