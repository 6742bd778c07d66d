#include "graphics/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kBandHeight = 32;
/// A narrower gap is cheaper to fill than to leave out.
constexpr int kWidestFilledGap = 48;

struct AlphaRange {
    std::vector<std::uint8_t> weakest;
    std::vector<std::uint8_t> strongest;
};

/// For each column of a band. Smoothing spreads a pixel to its neighbours, so the rows next to the band count too.
AlphaRange alphasOfBand(const Image& image, int firstRow, int endRow) {
    AlphaRange range{std::vector<std::uint8_t>(image.width, 255), std::vector<std::uint8_t>(image.width, 0)};
    std::uint8_t* weakest = range.weakest.data();
    std::uint8_t* strongest = range.strongest.data();
    for (int row = std::max(firstRow - 1, 0); row < std::min(endRow + 1, image.height); ++row) {
        const Colour* pixels = &image.at(0, row);
        for (int column = 0, width = image.width; column < width; ++column) {
            weakest[column] = std::min(weakest[column], pixels[column].alpha);
            strongest[column] = std::max(strongest[column], pixels[column].alpha);
        }
    }
    return range;
}

/// The largest rectangle that stands on `bottom` and stays under the heights of the columns.
Rect largestUnder(const std::vector<int>& heights, double bottom) {
    const int width = static_cast<int>(heights.size());
    Rect largest;
    std::vector<int> rising;
    for (int column = 0; column <= width; ++column) {
        while (!rising.empty() && (column == width || heights[column] <= heights[rising.back()])) {
            const int height = heights[rising.back()];
            rising.pop_back();
            // A pixel in from either side, for the smoothing, but not from the picture's own edge.
            const double left = rising.empty() ? 0 : rising.back() + 2;
            const double right = column == width ? width : column - 1;
            const Rect candidate{left, bottom, right, bottom + height};
            if (candidate.area() > largest.area()) largest = candidate;
        }
        rising.push_back(column);
    }
    return largest;
}

std::vector<Rect> patchesOfBand(const std::vector<std::uint8_t>& alphas, double bottom, double top) {
    const int width = static_cast<int>(alphas.size());
    std::vector<Rect> patches;
    for (int column = 0; column < width; ++column) {
        if (alphas[column] == 0) continue;
        const double left = std::max(column - 1, 0);
        const double right = std::min(column + 2, width);
        if (patches.empty() || left - patches.back().right > kWidestFilledGap)
            patches.push_back({left, bottom, 0, top});
        patches.back().right = right;
    }
    return patches;
}

/// Lengthens the patch above if that is just as wide.
void addPatch(const Rect& patch, std::vector<Rect>& patches) {
    for (Rect& above : patches) {
        if (above.left != patch.left || above.right != patch.right || above.bottom != patch.top) continue;
        above.bottom = patch.bottom;
        return;
    }
    patches.push_back(patch);
}

}  // namespace

Coverage Coverage::of(const Image& image) {
    Coverage coverage;
    std::vector<int> opaqueHeights(image.width);
    for (int firstRow = 0; firstRow < image.height; firstRow += kBandHeight) {
        const int endRow = std::min(firstRow + kBandHeight, image.height);
        const double bottom = image.height - endRow;
        const AlphaRange alphas = alphasOfBand(image, firstRow, endRow);
        for (const Rect& patch : patchesOfBand(alphas.strongest, bottom, image.height - firstRow)) {
            coverage.bounds = coverage.bounds.joined(patch);
            addPatch(patch, coverage.patches);
        }
        for (int column = 0; column < image.width; ++column) {
            opaqueHeights[column] = alphas.weakest[column] == 255 ? opaqueHeights[column] + endRow - firstRow : 0;
        }
        if (const Rect core = largestUnder(opaqueHeights, bottom); core.area() > coverage.core.area())
            coverage.core = core;
    }
    coverage.opaque = coverage.core.contains(Rect::of(image.size()));
    return coverage;
}

}  // namespace engine
