#include "graphics/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kBandHeight = 32;
/// A narrower gap is cheaper to fill than to leave out.
constexpr int kWidestFilledGap = 48;

/// The strongest alpha in each column of a band. Smoothing spreads a pixel to its neighbours, so the rows next to the
/// band count too.
std::vector<std::uint8_t> strongestAlphas(const Image& image, int firstRow, int endRow) {
    std::vector<std::uint8_t> alphas(image.width);
    for (int row = std::max(firstRow - 1, 0); row < std::min(endRow + 1, image.height); ++row) {
        const Colour* pixel = &image.at(0, row);
        for (std::uint8_t& alpha : alphas) alpha = std::max(alpha, pixel++->alpha);
    }
    return alphas;
}

std::vector<Rect> patchesOfBand(const Image& image, int firstRow, int endRow) {
    const std::vector<std::uint8_t> alphas = strongestAlphas(image, firstRow, endRow);
    const double top = image.height - firstRow;
    const double bottom = image.height - endRow;
    std::vector<Rect> patches;
    for (int column = 0; column < image.width; ++column) {
        if (alphas[column] == 0) continue;
        const double left = std::max(column - 1, 0);
        const double right = std::min(column + 2, image.width);
        if (patches.empty() || left - patches.back().right > kWidestFilledGap)
            patches.push_back({left, bottom, 0, top});
        patches.back().right = right;
    }
    return patches;
}

}  // namespace

Coverage Coverage::of(const Image& image) {
    Coverage coverage;
    coverage.opaque = std::all_of(image.pixels.begin(), image.pixels.end(), [](Colour c) { return c.alpha == 255; });
    for (int row = 0; row < image.height; row += kBandHeight) {
        for (const Rect& patch : patchesOfBand(image, row, std::min(row + kBandHeight, image.height))) {
            coverage.bounds = coverage.bounds.joined(patch);
            const auto above = std::find_if(coverage.patches.begin(), coverage.patches.end(), [&](const Rect& other) {
                return other.left == patch.left && other.right == patch.right && other.bottom == patch.top;
            });
            if (above == coverage.patches.end()) {
                coverage.patches.push_back(patch);
            } else {
                above->bottom = patch.bottom;
            }
        }
    }
    return coverage;
}

}  // namespace engine
