#include "graphics/Image.h"

#include <SDL_image.h>

#include <fstream>
#include <string>

#include "core/Log.h"
#include "core/Owned.h"
#include "storage/Files.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The explicit length keeps the zero bytes, at which a plain string would end.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kPngEnd{"IEND\xae\x42\x60\x82", 8};
constexpr unsigned kLargestSide = 8192;
constexpr int kJpegQuality = 90;

unsigned bigEndian(std::string_view bytes) {
    unsigned value = 0;
    // The cast stops bytes above 127 from turning negative. Bytes 0, 0, 1, 2 give 258.
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// The surface uses the image's own memory, so the image must outlive it; freeing the surface
// leaves the pixels alone.
Surface borrow(const Image& image) {
    auto* pixels = const_cast<Colour*>(image.pixels.data());  // SDL has no read-only surface.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                                      SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

// Reads only the two ends of the file: the size stands near the start, and a file that was cut
// short lacks the right end.
std::optional<Size> measurePng(const std::filesystem::path& file) {
    std::string start(kPngStart.size() + 8, '\0');
    std::string end(kPngEnd.size(), '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(start.data(), std::ssize(start)).seekg(-std::ssize(end), std::ios::end);
    stream.read(end.data(), std::ssize(end));
    // A failed read or seek makes the later ones fail too, so one check of the stream covers them
    // all.
    if (!stream || !start.starts_with(kPngStart) || end != kPngEnd) return std::nullopt;

    const unsigned width = bigEndian(start.substr(kPngStart.size(), 4));
    const unsigned height = bigEndian(start.substr(kPngStart.size() + 4));
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Size{static_cast<double>(width), static_cast<double>(height)};
}

std::optional<Image> loadImage(const std::filesystem::path& file) {
    // SDL_image readies its decoders on first use, which two threads must not do at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const Surface decoded(IMG_Load(file.c_str()));
    if (!decoded) return std::nullopt;

    Image image(decoded->w, decoded->h);
    // Without this the blit would blend with the blank target instead of copying colour and alpha
    // as they are.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, borrow(image).get(), nullptr) != 0) return std::nullopt;
    for (Colour& pixel : image.pixels) {
        // Opaque pixels need no change. Fully transparent ones all become kClear, whatever colour
        // the file gave them.
        if (pixel.alpha != 255) pixel = pixel.alpha == 0 ? kClear : pixel.premultiplied();
    }
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    return IMG_SavePNG(borrow(image).get(), file.c_str()) == 0;
}

// Encoded in memory, because the encoder does not notice a full disk.
bool saveJpeg(const Image& image, const std::filesystem::path& file) {
    // The memory stream cannot grow, so the buffer gets the raw size plus 4096 bytes, which
    // matters for tiny pictures whose headers outweigh their pixels.
    std::string encoded(image.pixels.size() * sizeof(Colour) + 4096, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())));
    if (IMG_SaveJPG_RW(borrow(image).get(), stream.get(), 0, kJpegQuality) != 0) {
        logLine("Cannot encode " + file.string() + ": " + IMG_GetError());
        return false;
    }
    // The stream's position is the number of bytes written; the rest of the buffer is cut off.
    encoded.resize(SDL_RWtell(stream.get()));
    const DirectoryLock lock(file.parent_path());
    return replaceFile(file, encoded);
}

Image standIn(Size size) {
    constexpr int kSquare = 16;
    Image image(static_cast<int>(size.width), static_cast<int>(size.height), kWhite);
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            // Squares alternate by the parity of their row plus column: pixel (0, 0) is magenta,
            // pixel (20, 5) stays white.
            if ((row / kSquare + column / kSquare) % 2 == 0) image.at(column, row) = {255, 0, 255};
        }
    }
    return image;
}

}  // namespace engine
