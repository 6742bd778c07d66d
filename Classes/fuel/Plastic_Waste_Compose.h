/*
 * Declares a touch-driven scene whose progress is held in one step value: the touch handlers test
 * it, ToolComplet moves it on when a task is finished, and MoveToNext reads it to choose between
 * opening the second view and leaving the scene.
 */
#pragma once

#include "IntroPopup.h"
#include "LevelFrame.h"
#include "NextButton.h"
#include "Shredder.h"
#include "SoundLoop.h"

namespace game {

/// Level 8, first scene: shred the plastic, then pour it into the conversion machine and turn its four handles.
class Plastic_Waste_Compose : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<Plastic_Waste_Compose>("Plastic_Waste_Compose"); }

    Plastic_Waste_Compose();

private:
    /// The shredder counts its own two steps.
    enum class Step { Shred, Pour = 2, Handle1, Handle2, Handle3, Handle4, Done };

    void buildMachine();
    void buildPot();
    void SetTouch();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    void openSecondView();
    void pickPot();
    void carryPot(Point touch);
    void releasePot();
    void pourPot();
    void turnHandle();
    void emptyHopper();

    bool isHandleStep() const { return step >= Step::Handle1 && step <= Step::Handle4; }
    // Call this only while isHandleStep() holds, since the step gives the index: Handle1 is 3 - 3
    // = 0 and Handle4 is 6 - 3 = 3, but Pour would give -1 and Done 4.
    Sprite* stepHandle() const { return handles[static_cast<int>(step) - static_cast<int>(Step::Handle1)]; }

    void ToolComplet();
    void SetHand();
    void MoveToNext();

    LevelFrame frame{*this, 8};
    IntroPopup* intro = nullptr;
    HintHand* hand = nullptr;
    NextButton* nextButton = nullptr;
    Shredder* shredder = nullptr;
    SoundLoop machineSound;

    Layer* secondView = nullptr;
    Sprite* pot = nullptr;
    Sprite* DropTarget = nullptr;
    std::array<Sprite*, 4> handles{};
    std::array<Sprite*, Shredder::kCutCount> potPieces{};
    std::array<Sprite*, Shredder::kCutCount> feedPieces{};

    Step step = Step::Shred;
    // True from pickPot until pourPot or releasePot, whichever comes first.
    bool holdsPot = false;
};

}  // namespace game
