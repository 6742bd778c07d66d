#pragma once

#include <array>

#include "Levels.h"

namespace game {

/// The level map: a town that scrolls sideways, with a place and a sign for each level.
class LevelScreen : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<LevelScreen>("LevelScreen"); }

    LevelScreen();

private:
    void buildMap();
    void buildSign(int level);
    static void alternateAdvertisement();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;
    void backKeyPressed() override;

    void pressHome();
    void tapMap(Point mapPoint);
    void choose(int level);
    void MoveToNext();

    Layer* MapLayer = nullptr;
    Sprite* home = nullptr;
    std::array<Sprite*, kLevelCount> LevelPicture{};
    std::array<Sprite*, kLevelCount> LevelSign{};
    Point beganPoint;
    Point dragPoint;
    bool isDragging = false;
    int levelTarget = 0;
};

}  // namespace game
