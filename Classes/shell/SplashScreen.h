/*
 * Declares a layer that moves on by itself, and the factory for its scene.
 */
#pragma once

#include "Globals.h"

namespace game {

class SplashScreen : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<SplashScreen>("SplashScreen"); }

    SplashScreen();

private:
    void OpenLevel();
};

}  // namespace game
