#pragma once

#include <functional>
#include <span>

#include "graphics/Coverage.h"

namespace engine {

struct PictureFile {
    std::filesystem::path file;
    Size size;
};

/// A picture made ready for the GPU.
struct DecodedPicture {
    std::size_t index;  ///< Of its file.
    Coverage coverage;
    Image pixels;  ///< Only what lies inside the coverage's bounds; a single pixel if they are all alike.
    bool damaged;  ///< The pixels are a stand-in.
};

/// Decodes the files side by side, and hands each to `take` on the calling thread as soon as it is ready.
void decodeAll(std::span<const PictureFile> files, const std::function<void(DecodedPicture)>& take);

}  // namespace engine
