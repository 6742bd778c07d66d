#pragma once

#include <filesystem>

#include "scene/Sprite.h"

namespace engine {

/// A render texture: a picture, transparent at first, that keeps what is drawn into it.
class Canvas : public Sprite {
public:
    explicit Canvas(Size size);

    /// Draws a node and its children as they are now, taking the canvas's space for that of the node's parent.
    void paint(const Node& node, Channels channels = Channels::All);
    void clear(Colour colour);

    /// A failure is logged.
    [[nodiscard]] bool saveAsJpeg(const std::filesystem::path& file);
};

}  // namespace engine
