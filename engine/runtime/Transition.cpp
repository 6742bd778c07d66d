/*
 * Draws the frames of a scene change from a progress that the stage computes as elapsed time over
 * the transition's seconds. Each maker pairs a duration with a drawing function, which appends to
 * the quad list. The fade shows one scene at a time under a black wash, while the tiled fade draws
 * the coming scene beneath the shrinking tiles of the leaving one.
 */
#include "runtime/Transition.h"

#include "graphics/Texture.h"

namespace engine {
namespace {

constexpr int kColumns = 16;
constexpr int kRows = 9;
/// How many diagonals of tiles are shrinking at a time.
constexpr double kSweepWidth = 5;

void drawFade(const Scene& leaving, const Scene& coming, double progress, DrawList& quads) {
    (progress < 0.5 ? leaving : coming).collectQuads(quads);
    // Peaks at the halfway point, so the scenes are swapped under full black. Progress 0.25 gives
    // 0.5, an alpha of 127.
    const double darkness = 1 - std::abs(2 * progress - 1);
    quads.push_back(wash(coming.size(), {0, 0, 0, static_cast<std::uint8_t>(255 * darkness)}));
}

// A quad has one clip rectangle, so it is repeated for each window that it meets. The windows must
// not overlap, or translucent quads would be blended twice there.
void drawWithin(const Scene& scene, const std::vector<Rect>& windows, DrawList& quads) {
    DrawList whole;
    scene.collectQuads(whole);
    for (const Quad& quad : whole) {
        const Rect extent = quad.transform.bounds(Rect::of(quad.texture->size()));
        for (const Rect& window : windows) {
            if (!window.meets(extent)) continue;
            quads.push_back(quad);
            quads.back().clip = quad.clip.common(window);
        }
    }
}

// Each scene is drawn only where it can be seen, so the two together cost little more than one.
void drawTiledFade(const Scene& leaving, const Scene& coming, double progress, DrawList& quads) {
    const Size tile{coming.size().width / kColumns, coming.size().height / kRows};
    // At progress 1 this is 16 + 9 + 5 = 30, more than the sweep width beyond the last tile's 15 +
    // 8, so no tile is left at the end.
    const double front = progress * (kColumns + kRows + kSweepWidth);
    std::vector<Rect> uncovered;
    std::vector<Rect> remaining;
    for (int row = 0; row < kRows; ++row) {
        const double bottom = row * tile.height;
        const double top = bottom + tile.height;
        int column = 0;
        for (; column < kColumns && column + row < front; ++column) {
            // With the front at 6, the tile in column 2 of row 1 is 3 / 5 = 0.6 gone.
            const double gone = std::min((front - column - row) / kSweepWidth, 1.0);
            const Point inset = tile.centre() * gone;
            const double left = column * tile.width;
            remaining.push_back({left + inset.x, bottom + inset.y, left + tile.width - inset.x, top - inset.y});
        }
        uncovered.push_back({0, bottom, column * tile.width, top});
        // The rest of the row is still whole, so one window serves for all of it.
        remaining.push_back({column * tile.width, bottom, kColumns * tile.width, top});
    }
    // The coming scene goes first, because its windows also run beneath the shrinking tiles.
    drawWithin(coming, uncovered, quads);
    drawWithin(leaving, remaining, quads);
}

}  // namespace

Transition fade(double seconds) {
    return {seconds, drawFade};
}

Transition tiledFade(double seconds) {
    return {seconds, drawTiledFade};
}

}  // namespace engine
