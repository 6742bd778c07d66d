#pragma once

#include <SDL.h>

#include "runtime/Runtime.h"

namespace host {

/// Makes the game's one finger out of the mouse and the touch screen, whose first finger SDL reports as a mouse.
class Pointer {
public:
    Pointer(SDL_Window* window, engine::Runtime& runtime) : window_(window), runtime_(runtime) {}

    void press(const SDL_MouseButtonEvent& event);
    void move(const SDL_MouseMotionEvent& event);
    void release(const SDL_MouseButtonEvent& event);
    /// Ends the touch where it is.
    void lift();

private:
    struct Touch {
        Uint32 device;
        engine::Point start;  ///< In the window.
        bool dragging = false;
    };

    engine::Point toDesign(engine::Point inWindow) const;

    SDL_Window* window_;
    engine::Runtime& runtime_;
    std::optional<Touch> touch_;
};

}  // namespace host
