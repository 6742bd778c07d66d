#include "GlWindow.h"

#include <stdexcept>
#include <string>

namespace host {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display");
}

Video::~Video() {
    SDL_Quit();
}

GlWindow::GlWindow(const Video&, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);  // X11 refuses the default of 1.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_.reset(SDL_CreateWindow("Tidy Town", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags | SDL_WINDOW_OPENGL));
    if (!window_) fail("Cannot open an OpenGL ES 2 window");
    renewContext();
}

void GlWindow::renewContext() {
    context_.reset();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 2 is not available");
}

}  // namespace host

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics drivers loaded. Once one is unloaded, all that its globals held looks like a leak.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL's connection to the desktop's message bus leaves a block behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
