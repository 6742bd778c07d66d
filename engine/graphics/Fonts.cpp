#include "graphics/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "core/Owned.h"

namespace engine {
namespace {

/// Of the font size. A font's own leading makes room for stacked accents, which is too loose for a speech panel.
constexpr double kLineHeight = 1.25;

}  // namespace

class Fonts::Face {
public:
    explicit Face(const std::filesystem::path& file) : font_(TTF_OpenFont(file.c_str(), 12)) {}

    bool isUsable() const { return font_ != nullptr; }

    Image render(const std::string& text, const TextStyle& style) {
        // One face serves all sizes, so the size must be set before anything is measured.
        TTF_SetFontSize(font_.get(), style.size);
        const std::vector<std::string> lines = wrap(text, style.width);
        // The image is at least as wide as asked, and wider if a single word does not fit. The 1
        // keeps empty text from giving an image of no width.
        int width = std::max(style.width, 1);
        for (const std::string& line : lines) width = std::max(width, widthOf(line));

        const int lineHeight = static_cast<int>(style.size * kLineHeight);
        const int margin = style.size / 8;
        // Size 40 gives lines of 50 and margins of 5, so two lines make a height of 110.
        Image image(width, lineHeight * static_cast<int>(lines.size()) + 2 * margin);
        // Centres the digits in the line: with digits 28 high, size 40 puts the first baseline at
        // 5 + (50 + 28) / 2 = 44.
        int baseline = margin + (lineHeight + digitHeight()) / 2;
        for (const std::string& line : lines) {
            stamp(line, baseline, image);
            baseline += lineHeight;
        }
        return image;
    }

private:
    int widthOf(const std::string& line) const {
        int width = 0;
        TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
        return width;
    }

    int digitHeight() const {
        int top = 0;
        TTF_GlyphMetrics(font_.get(), '0', nullptr, nullptr, nullptr, &top, nullptr);
        return top;
    }

    std::vector<std::string> wrap(const std::string& text, int width) const {
        std::vector<std::string> lines(1);
        for (std::size_t start = 0, word = 0; (word = text.find_first_not_of(' ', start)) != std::string::npos;) {
            const std::size_t end = text.find(' ', word);
            // From the second word on, `start` is the space after the previous word, so the gap is
            // measured and kept along with the word.
            std::string longer = lines.back() + text.substr(start, end - start);
            if (width == 0 || lines.back().empty() || widthOf(longer) <= width) {
                lines.back() = std::move(longer);
            } else {
                // A new line starts at the word itself, dropping the spaces before it. A word too
                // long for the width still stays whole.
                lines.push_back(text.substr(word, end - word));
            }
            start = end;
        }
        return lines;
    }

    void stamp(const std::string& line, int baseline, Image& image) const {
        const Owned<SDL_Surface, SDL_FreeSurface> ink(TTF_RenderUTF8_Shaded(font_.get(), line.c_str(), {}, {}));
        if (!ink) return;
        const int left = (image.width - ink->w) / 2;
        const int top = baseline - TTF_FontAscent(font_.get());
        // Font ascent can exceed the baseline, which makes `top` negative; both loops clip the ink
        // to the image.
        for (int row = std::max(0, -top); row < std::min(ink->h, image.height - top); ++row) {
            const auto* shades = static_cast<const std::uint8_t*>(ink->pixels) + row * ink->pitch;
            for (int column = std::max(0, -left); column < std::min(ink->w, image.width - left); ++column) {
                Colour& pixel = image.at(left + column, top + row);
                // Neighbouring lines may overlap, so the stronger shade wins and a line's blank
                // background does not erase the one above. Equal channels make premultiplied
                // white.
                const std::uint8_t shade = std::max(pixel.alpha, shades[column]);
                pixel = {shade, shade, shade, shade};
            }
        }
    }

    Owned<TTF_Font, TTF_CloseFont> font_;
};

Fonts::Fonts(Assets& assets) : assets_(assets) {
    TTF_Init();
}

Fonts::~Fonts() {
    // Fonts must be closed while the library is still running.
    faces_.clear();
    TTF_Quit();
}

Image Fonts::render(const std::string& text, const TextStyle& style) {
    std::unique_ptr<Face>& face = faces_[style.font];
    // An unusable face is kept too, so its file is not opened again.
    if (!face) face = std::make_unique<Face>(assets_.find(style.font));
    if (face->isUsable()) return face->render(text, style);

    assets_.reportMissing(style.font);
    const double side = style.size;
    return standIn({side, side});
}

}  // namespace engine
