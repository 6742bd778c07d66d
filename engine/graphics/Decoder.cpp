/*
 * Loads pictures on a few worker threads and trims each to its visible part. Workers draw file
 * indices from a shared counter and pass results through a Hatch that holds one picture, while the
 * calling thread takes them out in order of completion.
 */
#include "graphics/Decoder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

/// More would only hold more pictures in memory while they wait for the GPU.
constexpr std::size_t kMostThreads = 4;

void crop(Image& image, const Rect& bounds) {
    const int width = static_cast<int>(bounds.width());
    const int height = static_cast<int>(bounds.height());
    // Bounds count from the bottom, rows from the top: height 100 and top 90 start at row 10.
    const int firstRow = image.height - static_cast<int>(bounds.top);
    for (int row = 0; row < height; ++row) {
        // Rows only ever move towards the front, so going from first to last overwrites no row
        // still to be read. A row may overlap its own target, hence memmove.
        std::memmove(&image.pixels[row * width], &image.at(static_cast<int>(bounds.left), firstRow + row),
                     width * sizeof(Colour));
    }
    image.width = width;
    image.height = height;
    image.pixels.resize(width * height);
}

DecodedPicture decode(const PictureFile& picture, std::size_t index) {
    std::optional<Image> loaded = loadImage(picture.file);
    const bool damaged = !loaded;
    Image image = damaged ? standIn(picture.size) : std::move(*loaded);
    // Measured before the pixels shrink, so the coverage still describes the full picture.
    Coverage coverage = Coverage::of(image);
    // No unequal neighbours means a single colour. This also catches a wholly clear picture, whose
    // empty bounds would leave nothing to crop.
    if (std::adjacent_find(image.pixels.begin(), image.pixels.end(), std::not_equal_to()) == image.pixels.end()) {
        image = Image(1, 1, image.pixels.front());
    } else {
        crop(image, coverage.bounds);
    }
    return {index, std::move(coverage), std::move(image), damaged};
}

/// Passes pictures between threads, one at a time.
class Hatch {
public:
    void put(DecodedPicture picture) {
        std::unique_lock lock(mutex_);
        // A worker waits here with its finished picture, which limits how many pile up.
        emptied_.wait(lock, [this] { return !picture_; });
        picture_ = std::move(picture);
        filled_.notify_one();
    }

    DecodedPicture take() {
        std::unique_lock lock(mutex_);
        while (!picture_) filled_.wait(lock);
        DecodedPicture picture = std::move(*picture_);
        picture_.reset();
        emptied_.notify_one();
        return picture;
    }

private:
    std::mutex mutex_;
    std::condition_variable filled_;
    std::condition_variable emptied_;
    std::optional<DecodedPicture> picture_;
};

}  // namespace

void decodeAll(std::span<const PictureFile> files, const std::function<void(DecodedPicture)>& take) {
    if (files.size() == 1) return take(decode(files.front(), 0));

    Hatch hatch;
    std::atomic<std::size_t> next = 0;
    // Declared after the hatch and the counter, so the threads are joined before either is
    // destroyed.
    std::vector<std::jthread> threads(std::min(files.size(), kMostThreads));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t i = next++; i < files.size(); i = next++) hatch.put(decode(files[i], i));
        });
    }
    // Takes one picture per file; a worker whose picture was never taken would wait in put for
    // good.
    for (std::size_t left = files.size(); left > 0; --left) take(hatch.take());
}

}  // namespace engine
