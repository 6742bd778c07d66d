#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "graphics/Coverage.h"
#include "graphics/Quad.h"

namespace engine {

/// A picture that can be drawn. It can always be put on the GPU again, from its file or from the pixels it keeps.
class Texture {
public:
    Texture(std::string name, std::filesystem::path file, Size size)
        : name_(std::move(name)), file_(std::move(file)), size_(size) {}
    Texture(std::string name, Image pixels)
        : name_(std::move(name)), size_(pixels.size()), pixels_(std::move(pixels)) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// What is to be drawn into this texture before it is next shown.
    DrawList strokes;

private:
    friend class Renderer;

    std::string name_;
    std::filesystem::path file_;
    Size size_;
    Image pixels_;
    Coverage coverage_;
    Rect uploaded_;  ///< The part of the picture that is on the GPU.
    unsigned handle_ = 0;
    std::weak_ptr<void> context_;  ///< Expires with the GL context that `handle_` belongs to.
};

/// A quad of one colour, from the origin to `size`.
Quad wash(Size size, Colour colour);

}  // namespace engine
