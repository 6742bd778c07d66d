/*
 * Prepares a scene for play when constructed, and closes the level through LevelComplet(). The
 * back key is caught by a small layer of its own, added to the scene.
 */
#include "LevelFrame.h"

#include "LevelScreen.h"

namespace game {
namespace {

class BackToMap : public Layer {
public:
    BackToMap() { setBackKeyEnabled(true); }

    void backKeyPressed() override {
        soundBackKey();
        replaceScene(LevelScreen::scene);
    }
};

}  // namespace

LevelFrame::LevelFrame(Layer& scene, int levelNumber)
    : level(levelNumber), panel(scene.add(std::make_unique<SettingPannel>(), {}, {.z = 500})) {
    scene.setScale(kNarrow);
    scene.setTouchEnabled(true);
    scene.add(std::make_unique<BackToMap>());
}

void LevelFrame::LevelComplet(Node& stage, int z) {
    playEffect("test2.mp3");
    stage.addParticles("ToolComplet.plist", kCentre, z);
    // Finishing level 3 unlocks level 4; the last level has no successor, so nothing is stored.
    if (level < kLevelCount) store().set(UnlockKey(level + 1), true);
    panel->OpenSettingPanel();
}

}  // namespace game
