/*
 * Keeps a picture by queueing quads as strokes on its own texture, which the renderer later
 * develops into an image. Painting adds to the queue, clearing replaces it, and saving develops
 * the texture at once to get the pixels.
 */
#include "scene/Canvas.h"

#include "runtime/Runtime.h"

namespace engine {

/// Strokes wait for the next drawn frame, but must not pile up while none is drawn.
constexpr std::size_t kMostWaitingStrokes = 4096;

Canvas::Canvas(Size size)
    : Sprite(std::make_shared<Texture>("", Image(static_cast<int>(size.width), static_cast<int>(size.height)))) {}

void Canvas::paint(const Node& node, Channels channels) {
    DrawList& strokes = texture().strokes;
    const std::size_t first = strokes.size();
    node.collectQuads(strokes);
    // Strokes that were already waiting keep their own channels.
    for (std::size_t i = first; i < strokes.size(); ++i) strokes[i].channels = channels;
    if (strokes.size() > kMostWaitingStrokes) Runtime::current().renderer().develop(texture());
}

void Canvas::clear(Colour colour) {
    texture().strokes = {wash(size(), colour)};
    // One and Zero overwrite the old pixels instead of blending, so a transparent colour erases.
    texture().strokes.back().blend = {Blend::Factor::One, Blend::Factor::Zero};
}

bool Canvas::saveAsJpeg(const std::filesystem::path& file) {
    return saveJpeg(Runtime::current().renderer().develop(texture()), file);
}

}  // namespace engine
