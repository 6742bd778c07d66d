#pragma once

#include <array>

#include "CentreLine.h"
#include "HintHand.h"
#include "IntroPopup.h"
#include "LevelFrame.h"
#include "SoundLoop.h"
#include "ToolTray.h"

namespace game {

/// Level 1: sweep the litter into the bin, spray the pests, fill and tar two potholes, and paint the centre line.
class RoadClean : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<RoadClean>("RoadClean"); }

    RoadClean();

private:
    static constexpr int kWasteCount = 20;

    /// What the finger holds: one of the tray's five tools, the pile or the brush.
    enum class Tool { None, Broom, Spray, Soil, Tar, Paint, Pile = 10, Brush = 11 };
    enum class Hint { Sweep = 0, Bin = 10, Paint = 11 };

    struct Pothole {
        Sprite* hole = nullptr;
        Sprite* puddle = nullptr;  ///< Only the left one has water in it.
        Sprite* fill = nullptr;
        Sprite* tarPatch = nullptr;
    };

    struct Pest {
        Sprite* sprite = nullptr;
        int harm = 0;  ///< The opacity that one puff of spray costs it.
    };

    void buildPotholes();
    void buildPests();
    void buildDustbin();
    void buildWaste();
    void buildTools();
    void buildPaintPot();
    void SetTouch();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    void pickTool(Tool tool, Point touch);
    void holdTool(Point touch, Point toContact = {});
    void releaseTool();

    void sweep(Point touch);
    void catchWaste();
    void pileWaste();
    void finishSweeping();
    void pickPile();
    void carryPile(Point touch);
    void binPile();
    void releasePile();

    void spray(Point touch);
    void puffAt(const Pest& pest);
    void finishSpraying();

    void carrySoil(Point touch);
    void dropSoil(const Pothole& pothole);
    void finishFilling();

    void carryTar(Point touch);
    void pourTar(const Pothole& pothole, Point canPoint, Point streamPoint);

    void bringPaint();
    void pickBrush();
    void paint(Point touch);
    void releaseBrush();
    void finishPainting();

    void CheckDraw();
    void SetHand();
    void hintSweep();

    LevelFrame frame{*this, 1};
    IntroPopup* intro = nullptr;
    HintHand* hand = nullptr;
    ToolTray<Tool> tray;
    CentreLine line;
    SoundLoop paintSound;

    Pothole leftHole;
    Pothole rightHole;
    std::array<Pest, 3> pests;
    std::array<Sprite*, kWasteCount> waste{};
    Sprite* binShadow = nullptr;
    Sprite* binBack = nullptr;
    Sprite* binFront = nullptr;
    Sprite* ContactBox = nullptr;
    Sprite* PileRing = nullptr;
    Sprite* BinRing = nullptr;
    Sprite* SprayRing = nullptr;
    Sprite* SpotRing = nullptr;
    Sprite* mist = nullptr;
    Sprite* tarStream = nullptr;
    Sprite* potBack = nullptr;
    Sprite* potFront = nullptr;
    Sprite* brush = nullptr;

    Tool toolState = Tool::None;
    Hint hintPhase = Hint::Sweep;
    int stepCount = 0;     ///< Things done in the present step: pieces piled, pests gone, drops of soil, pours.
    int carriedWaste = 0;  ///< The number of the piece that sticks to the broom, or 0.
    std::array<int, kWasteCount> WasteOrder{};
};

}  // namespace game
