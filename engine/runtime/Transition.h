#pragma once

#include "scene/Scene.h"

namespace engine {

/// How one scene gives way to the next. The default is a cut.
struct Transition {
    double seconds = 0;
    void (*draw)(const Scene& leaving, const Scene& coming, double progress, DrawList& quads) = nullptr;
};

/// Through black.
Transition fade(double seconds);

/// The old scene breaks into tiles, which shrink away from the bottom left towards the top right.
Transition tiledFade(double seconds);

}  // namespace engine
