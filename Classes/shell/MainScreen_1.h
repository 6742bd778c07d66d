/*
 * Declares a layer that builds itself in its constructor and then acts only on touches and the
 * back key.
 */
#pragma once

#include "Globals.h"

namespace game {

/// The title menu.
class MainScreen_1 : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<MainScreen_1>("MainScreen_1"); }

    MainScreen_1();

private:
    void buildButtons();
    void buildBoy();
    void buildLitter();
    void buildTitle();

    void touchBegan(Point touch) override;
    void backKeyPressed() override;
    void go_play();
    void go_more();

    // Set by buildButtons; touchBegan uses both without a null test.
    Sprite* play = nullptr;
    Sprite* more = nullptr;
};

}  // namespace game
