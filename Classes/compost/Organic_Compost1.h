/*
 * Holds the state that the touch handlers and the step logic share: `selectedTool` is what the
 * finger drags, `step` is the work now due. The constructor's build methods set the sprite
 * pointers, and the handlers use them without a check.
 */
#pragma once

#include <array>

#include "Converter.h"
#include "HintHand.h"
#include "IntroPopup.h"
#include "LevelFrame.h"
#include "NextButton.h"
#include "ToolTray.h"

namespace game {

/// Level 6, first scene: unlock the converter, pour in soil, water and waste, lock it, run it and open its door.
class Organic_Compost1 : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<Organic_Compost1>("Organic_Compost1"); }

    Organic_Compost1();

private:
    // `kWasteInBucket` needs as many points, and the waste pictures have to be numbered from 1 to
    // this.
    static constexpr int kPieces = 10;
    using Pieces = std::array<Sprite*, kPieces>;

    // None takes 0, so that the real tools count from 1 as `ToolTray` expects.
    enum class Tool { None, Key, Soil, Water, Waste };
    // In order of play, since `ToolComplet` adds 1 to move on. A new step needs a case there, and
    // one in `Sethand` if it is done by a tap.
    enum class Step { Unlock = 1, Soil, Water, Waste, Lock, Start, Door, Done };

    void buildConveyor();
    void buildPourings();
    void buildConverter();
    void buildTools();
    void SetTouch();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    void pickTool(Tool tool, Point touch);
    void releaseTool();
    void carryKey(Point touch);
    void setKey();

    void carryBucket(Point touch);
    void tipBucket(Point pourPoint);
    void pourSoil();
    void pourWater();
    void pourWaste();

    void takeKeyOut();
    void startMixer();
    void openDoor();

    void ToolComplet();
    void Sethand();
    void MoveToNext();

    Sprite& key() const { return tray.sprite(Tool::Key); }

    LevelFrame frame{*this, 6};
    IntroPopup* intro = nullptr;
    HintHand* hand = nullptr;
    NextButton* nextButton = nullptr;
    ToolTray<Tool> tray;
    Converter converter;

    Sprite* sideDoor = nullptr;
    Sprite* ContactBox = nullptr;
    Sprite* DropTarget = nullptr;
    Sprite* soilInBucket = nullptr;
    Sprite* waterInBucket = nullptr;
    Pieces wasteInBucket{};
    Pieces fallingSoil{};
    Sprite* waterStream = nullptr;
    Pieces fallingWaste{};

    Tool selectedTool = Tool::None;
    Step step = Step::Unlock;
};

}  // namespace game
