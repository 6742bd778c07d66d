#pragma once

#include <algorithm>

#include "graphics/Renderer.h"

namespace host {

/// The largest 16:9 area in the middle of a surface. Rounded up, so that 1366x768 counts as 16:9.
constexpr engine::Viewport letterbox(int width, int height) {
    const int columns = std::min(width, (height * 16 + 8) / 9);
    const int rows = std::min(height, (width * 9 + 15) / 16);
    return {(width - columns) / 2, (height - rows) / 2, columns, rows};
}

}  // namespace host
