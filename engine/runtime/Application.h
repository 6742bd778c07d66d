#pragma once

#include "core/Geometry.h"

namespace engine {

/// A game, as the runtime sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Once, when the first surface is there. Sets the design size and asks for the first scene.
    virtual void onLaunch(Size window) = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

}  // namespace engine
