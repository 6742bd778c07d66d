#pragma once

#include <array>

#include "BaggingLine.h"
#include "NewestSprites.h"
#include "NextButton.h"
#include "PouringPot.h"

namespace game {

/// Level 7, last scene: pour the powder into the press, press it into pellets, and bag them.
class PelletsMaking3 : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<PelletsMaking3>("PelletsMaking3"); }

    PelletsMaking3();

private:
    static constexpr int kNozzles = 14;

    /// The hint that `SetHand` shows next. The bagging line counts on from `Bagging`.
    enum class Step { Pour = 0, Handle1 = 1, Handle2 = 2, Bagging = 5 };

    void buildPress();
    void buildPot();
    void buildBaggingLine();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    void pickPot();
    void releasePot();
    void pourPowder();
    void ToolComplet();

    void startPress();
    void GenratsPellats();
    void dropPellet(int kind, double x);
    void openSidePipe();
    void MoveToNext();

    void SetHand();

    LevelFrame frame{*this, 7};
    HintHand* hand = nullptr;
    NextButton* nextButton = nullptr;

    Layer* pressLayer = nullptr;
    PouringPot powderPot;
    Sprite* powder = nullptr;
    Sprite* pourStream = nullptr;
    Sprite* topPotFill = nullptr;  ///< Its opacity is how full the hopper is.
    Sprite* handle1 = nullptr;
    Sprite* handle2 = nullptr;
    NewestSprites pellets{300};
    std::array<int, kNozzles> shuffleIndex{};  ///< The order in which the nozzles get their turn.

    BaggingLine* bagLayer = nullptr;
    Sealer* sealer = nullptr;

    Step step = Step::Pour;
    bool holdsPot = false;
};

}  // namespace game
