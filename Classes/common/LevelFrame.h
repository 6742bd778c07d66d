#pragma once

#include "SettingPannel.h"

namespace game {

/// What every scene of a level has around its play: the wide-screen layout, touches, the settings panel, the back key
/// to the level map, and the level's end.
class LevelFrame {
public:
    LevelFrame(Layer& scene, int levelNumber);

    /// Fanfare, confetti over the middle of `stage`, the next level unlocked and the panel opened.
    void LevelComplet(Node& stage, int z = 80);

private:
    int level;
    SettingPannel* panel;
};

}  // namespace game
