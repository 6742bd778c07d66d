#pragma once

#include "graphics/Fonts.h"
#include "scene/Sprite.h"

namespace engine {

/// Centred text. The name of its picture is its text.
class Label : public Sprite {
public:
    Label(const std::string& text, TextStyle style);

    void setText(const std::string& text);

private:
    TextStyle style_;
};

}  // namespace engine
