/*
 * Gives Java tests a hidden window whose GL context can be renewed, and a number that stands for
 * the picture in it.
 */
#include <string_view>

#include "GlWindow.h"
#include "graphics/Renderer.h"
#include "org_tidytown_Surface.h"

using namespace host;

void Java_org_tidytown_Surface_renew(JNIEnv*, jclass) {
    // Made at the first call and never deleted, so later calls renew the context of the same
    // window.
    static auto* window = new GlWindow(*new Video, kWindowWidth, kWindowHeight, SDL_WINDOW_HIDDEN);
    window->renewContext();
}

jlong Java_org_tidytown_Surface_fingerprint(JNIEnv*, jclass) {
    const std::vector<engine::Colour> pixels = engine::Renderer::readScreen({0, 0, kWindowWidth, kWindowHeight}).pixels;
    const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(engine::Colour));
    // Equal pictures give equal numbers within one run of the process, which is as far as
    // std::hash promises.
    return static_cast<jlong>(std::hash<std::string_view>()(bytes));
}
