#pragma once

#include <memory>
#include <vector>

#include "core/Geometry.h"
#include "graphics/Image.h"

namespace engine {

class Texture;

/// How new colour and what is already there are weighted before they are added.
struct Blend {
    enum class Factor { Zero, One, SourceAlpha, OneMinusSourceAlpha, OneMinusDestinationAlpha };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendOver;
/// Clears what lies under the picture, as far as the picture is opaque.
inline constexpr Blend kBlendErase{Blend::Factor::Zero, Blend::Factor::OneMinusSourceAlpha};
/// Shows the picture only where nothing opaque has been drawn.
inline constexpr Blend kBlendUnder{Blend::Factor::OneMinusDestinationAlpha, Blend::Factor::One};

enum class Channels { All, AlphaOnly };

inline constexpr Rect kEverywhere{-1e9, -1e9, 1e9, 1e9};

/// One picture to draw. Nodes say what they look like in quads; only the renderer talks to the GPU.
struct Quad {
    std::shared_ptr<Texture> texture;
    Transform transform;  ///< From the texture's pixels, counted from its bottom left, to the target.
    Colour tint{};
    Blend blend{};
    Channels channels = Channels::All;
    Rect clip = kEverywhere;  ///< In the target's space.
};

using DrawList = std::vector<Quad>;

}  // namespace engine
