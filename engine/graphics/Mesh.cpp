/*
 * Turns a quad into triangles cut to what can be seen. Each patch of the picture's coverage
 * becomes an outline in the target's space, loses what lies outside the view and the quad's clip,
 * and is split into a fan. The corners go back through the inverse transform to find their texture
 * coordinates. Vertices are appended, so many quads can share one list.
 */
#include "graphics/Mesh.h"

#include <array>

namespace engine {
namespace {

/// A convex outline: a quad, with up to four corners cut off.
struct Outline {
    std::array<Point, 8> corners;
    int count = 0;

    /// What lies where `depth` is not negative.
    template <typename Depth>
    Outline cut(Depth depth) const {
        Outline kept;
        for (int i = 0; i < count; ++i) {
            const Point from = corners[i];
            const Point to = corners[(i + 1) % count];
            const double start = depth(from);
            const double end = depth(to);
            if (start >= 0) kept.add(from);
            // An edge that crosses the border gets a new corner where the depth is zero: with
            // depths 3 and -1 that is 3/4 of the way along. A corner right on the border makes the
            // product zero, so it is added once, by the test above.
            if (start * end < 0) kept.add(from + (to - from) * (start / (start - end)));
        }
        return kept;
    }

    Outline within(const Rect& rect) const {
        return cut([&](Point p) { return p.x - rect.left; })
            .cut([&](Point p) { return rect.right - p.x; })
            .cut([&](Point p) { return p.y - rect.bottom; })
            .cut([&](Point p) { return rect.top - p.y; });
    }

    void add(Point corner) {
        if (count < std::ssize(corners)) corners[count++] = corner;
    }
};

Outline outlineOf(const Rect& rect, const Transform& transform) {
    return {{transform({rect.left, rect.bottom}), transform({rect.right, rect.bottom}),
             transform({rect.right, rect.top}), transform({rect.left, rect.top})},
            4};
}

}  // namespace

void triangulate(const Quad& quad, const Coverage& coverage, const Rect& uploaded, const Rect& view,
                 std::vector<Vertex>& vertices) {
    const Rect visible = view.common(quad.clip);
    const std::optional<Transform> toTexture = quad.transform.inverse();
    if (!toTexture || !visible.meets(quad.transform.bounds(coverage.bounds))) return;

    const Colour tint = quad.tint.premultiplied();
    const auto addPatch = [&](const Rect& patch) {
        const Outline outline = outlineOf(patch, quad.transform).within(visible);
        // A fan around the first corner works because the outline is convex. Fewer than three
        // corners give no triangle.
        for (int i = 2; i < outline.count; ++i) {
            for (const Point corner : {outline.corners[0], outline.corners[i - 1], outline.corners[i]}) {
                const Point texel = (*toTexture)(corner);
                // Texels count upwards from the bottom but the rows were uploaded top first, so v
                // is 0 at the upper edge of the uploaded part.
                vertices.push_back({static_cast<float>(corner.x), static_cast<float>(corner.y),
                                    static_cast<float>((texel.x - uploaded.left) / uploaded.width()),
                                    static_cast<float>((uploaded.top - texel.y) / uploaded.height()), tint});
            }
        }
    };
    // Slanted patches would not meet exactly, and the cracks would glitter.
    if (!quad.transform.isUpright()) return addPatch(coverage.bounds);
    for (const Rect& patch : coverage.patches) addPatch(patch);
}

}  // namespace engine
