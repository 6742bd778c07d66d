/*
 * Sets the shared globals before the first scene reads them, starts the music, and pauses or
 * resumes the sound with the application.
 */
#include "GameApp.h"

#include "SplashScreen.h"

namespace game {

void GameApp::onLaunch(Size window) {
    isMainScreen = false;
    level_X = 371;
    SoundOnOff = false;
    MusicOnOff = false;

    audio().playMusic("bg.mp3");
    audio().setMusicVolume(kMusicVolume);
    // A landscape window gets 1024 by 768, an upright one 768 by 1024.
    setDesignSize({window.width < window.height ? 768.0 : 1024.0, window.width > window.height ? 768.0 : 1024.0});
    replaceScene(SplashScreen::scene);
}

void GameApp::onBackground() {
    audio().pause();
}

void GameApp::onForeground() {
    audio().resume();
}

}  // namespace game
