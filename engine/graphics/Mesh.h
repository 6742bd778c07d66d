#pragma once

#include <vector>

#include "graphics/Coverage.h"
#include "graphics/Quad.h"

namespace engine {

struct Vertex {
    float x, y;  ///< In the target's design units.
    float u, v;
    Colour tint;
};

/// Appends triangles for as much of `quad` as has something to show inside `view`. `uploaded` is the part of its
/// picture that texture coordinates span.
void triangulate(const Quad& quad, const Coverage& coverage, const Rect& uploaded, const Rect& view,
                 std::vector<Vertex>& vertices);

}  // namespace engine
