#pragma once

#include <vector>

#include "graphics/Image.h"

namespace engine {

/// Where a picture has something to show, in pixels from its bottom left, so that its empty parts cost no fill.
struct Coverage {
    std::vector<Rect> patches;
    Rect bounds;
    Rect core;  ///< A large rectangle through which nothing shows, if there is one.
    bool opaque = false;

    static Coverage of(const Image& image);
};

}  // namespace engine
