/*
 * Shows one stretched picture and after 1.5 seconds replaces the scene with MainScreen_1.
 */
#include "SplashScreen.h"

#include "MainScreen_1.h"

namespace game {

SplashScreen::SplashScreen() {
    addSprite("SplashIPAD.png", size().centre(), {.scale = {1.165, 1.3}});
    once(1.5, &SplashScreen::OpenLevel);
}

void SplashScreen::OpenLevel() {
    replaceScene(MainScreen_1::scene);
}

}  // namespace game
