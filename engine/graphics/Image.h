#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Geometry.h"

namespace engine {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    constexpr bool operator==(const Colour&) const = default;

    constexpr Colour premultiplied() const {
        const auto scaled = [this](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
        return {scaled(red), scaled(green), scaled(blue), alpha};
    }
};

inline constexpr Colour kWhite;
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kClear{0, 0, 0, 0};

/// Pixels with premultiplied alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Image() = default;
    Image(int columns, int rows, Colour fill = kClear) : width(columns), height(rows), pixels(columns * rows, fill) {}

    Colour& at(int column, int row) { return pixels[row * width + column]; }
    const Colour& at(int column, int row) const { return pixels[row * width + column]; }
    Size size() const { return {static_cast<double>(width), static_cast<double>(height)}; }
};

/// The size of a PNG file that is there from its first byte to its last, without decoding it.
std::optional<Size> measurePng(const std::filesystem::path& file);

/// May be called from any thread.
std::optional<Image> loadImage(const std::filesystem::path& file);

bool savePng(const Image& image, const std::filesystem::path& file);
bool saveJpeg(const Image& image, const std::filesystem::path& file);

/// A chequered picture to show in place of one that cannot be loaded.
Image standIn(Size size);

}  // namespace engine
