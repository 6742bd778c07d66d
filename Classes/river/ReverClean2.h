#pragma once

#include <array>

#include "HintHand.h"
#include "LevelFrame.h"
#include "NextButton.h"
#include "SoundAction.h"

namespace game {

/// The water filter of level 3: pour gravel, charcoal and sand into a barrel, let the river in and clean water out.
/// It is pushed over `ReverClean`, and pops when it is done.
class ReverClean2 : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<ReverClean2>("ReverClean2"); }

    ReverClean2();

private:
    enum class Step { Gravel = 1, Charcoal, Sand, Inlet, Outlet, Done };

    /// One filling of the barrel, on its way there.
    struct Filling {
        Sprite* load = nullptr;
        Sprite* stream = nullptr;
        ProgressBar* layer = nullptr;
    };

    struct Pipe {
        Sprite* tube = nullptr;
        Sprite* handle = nullptr;
    };

    void buildScenery();
    void buildBarrel();
    void buildPipes();
    void buildBucket();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    void pickBucket();
    void carryBucket(Point touch);
    void releaseBucket();
    void pour();
    void finishPour();
    void refillBucket();

    void turn(Sprite* handle);
    void openInlet();
    void openOutlet();

    void ToolComplet();
    void beginStep(Step following, const VoiceOver& instruction, double hintDelay = 1.2);
    void SetHand();
    void MoveToNext();

    /// Which filling is due, counted from 0, during the first three steps.
    int fillingIndex() const { return static_cast<int>(step) - 1; }

    LevelFrame frame{*this, 3};
    HintHand* hand = nullptr;
    NextButton* next = nullptr;

    std::array<Filling, 3> fillings;
    Sprite* barrelWater = nullptr;
    ProgressBar* waterLayer = nullptr;
    Pipe inlet;
    Pipe outlet;
    Sprite* bucket = nullptr;
    Sprite* bucketLabel = nullptr;
    Sprite* bucketShadow = nullptr;
    Sprite* DropTarget = nullptr;
    Sprite* ContactBox = nullptr;

    Step step = Step::Gravel;
    bool dragging = false;
};

}  // namespace game
