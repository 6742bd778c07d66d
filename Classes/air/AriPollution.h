#pragma once

#include <array>

#include "FilterPuzzle.h"
#include "HintHand.h"
#include "IntroPopup.h"
#include "LevelFrame.h"
#include "PlantingPit.h"
#include "SoundLoop.h"
#include "ToolTray.h"
#include "Traffic.h"

namespace game {

/// Level 4: build the factory's smoke filter, stop the smoking cars, water the grass and flowers, and plant two trees.
class AriPollution : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<AriPollution>("AriPollution"); }

    AriPollution();

private:
    static constexpr int kPlantCount = 3;

    enum class Tool { None, Can, Shovel, Sapling };
    /// `CleanUp` takes in the puzzle, the cars, the grass and the plants.
    enum class Stage { Chimney, CleanUp, LeftTree, RightTree, TreesGrown = 7, End = 8 };

    void buildGrass();
    void buildFactory();
    void buildPlants();
    void buildTools();
    void buildPits();
    void SetTouch();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    void openPuzzle();
    void PuzzolComplet();
    void closePuzzle();

    void carStopped();

    void pickTool(Tool tool, Point touch);
    void holdTool(Point touch);
    Point toContact() const;
    void releaseTool();
    void retireTool();
    void handOver(Tool next, const VoiceOver& line);

    void startPouring();
    void stopPouring();
    void waterGrass();
    void Tree_Groth();
    void waterPlant();
    void finishPlant();

    PlantingPit& pit() { return stage == Stage::RightTree ? rightPit : leftPit; }
    void useShovel();
    void plantSapling();
    void waterTree();

    void ToolComplet();
    void SetHand();
    void hintWatering();

    LevelFrame frame{*this, 4};
    IntroPopup* intro = nullptr;
    HintHand* hand = nullptr;
    FilterPuzzle* puzzle = nullptr;
    ToolTray<Tool> tray;
    Traffic traffic;
    PlantingPit leftPit;
    PlantingPit rightPit;
    SoundLoop shower;

    Sprite* dryGrass = nullptr;
    Sprite* greenGrass = nullptr;
    Particles* factorySmoke = nullptr;
    Sprite* chimneyFilter = nullptr;
    std::array<Sprite*, kPlantCount> plants{};
    Sprite* waterStream = nullptr;
    Sprite* ContactBox = nullptr;
    Sprite* DropTarget = nullptr;  ///< Hidden on the chimney as its tap area, then the marker of the pit being worked.

    Stage stage = Stage::Chimney;
    Tool toolState = Tool::None;
    int grownPlants = 0;
    int tickCount = 0;  ///< Frames of water that the growing plant has had.
};

}  // namespace game
