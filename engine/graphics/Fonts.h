#pragma once

#include <map>
#include <memory>
#include <string>

#include "graphics/Image.h"
#include "storage/Assets.h"

namespace engine {

struct TextStyle {
    std::string font;
    int size = 0;
    Colour colour{};
    int width = 0;  ///< Lines are broken between words to fit it; 0 keeps one line.
};

/// Sets UTF-8 text in TrueType fonts.
class Fonts {
public:
    explicit Fonts(Assets& assets);
    ~Fonts();

    /// Centred lines in white, to be tinted.
    Image render(const std::string& text, const TextStyle& style);

private:
    class Face;

    Assets& assets_;
    std::map<std::string, std::unique_ptr<Face>> faces_;
};

}  // namespace engine
