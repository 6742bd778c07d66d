#pragma once

#include <array>

#include "HintHand.h"
#include "LevelFrame.h"
#include "NextButton.h"
#include "PouringPot.h"
#include "SoundLoop.h"

namespace game {

/// Level 7, second scene: pour the chips into the dryer, light it and run it, then grind them to powder in the cyclone.
class PelletsMaking2 : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<PelletsMaking2>("PelletsMaking2"); }

    PelletsMaking2();

private:
    static constexpr int kChipCount = 74;

    enum class Step { Pour, Fire, Dryer, HandleA, HandleB, HandleC, HandleD, Motor, HandleE, Cyclone, Finished };
    enum class Drag { None, Pot, Match };

    void buildDryer();
    void buildDryerPipes();
    void SetValue();
    void buildCyclone();
    void buildCycloneControls();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    void pickPot();
    void releasePot();
    void pourChips();

    void strikeMatch(Point touch);
    void carryMatch(Point touch);
    void releaseMatch();
    void dropMatch();
    void lightFire();

    /// What is tapped in the present step, if anything is.
    Sprite* control() const;
    void workControl();
    void startDryer();
    void startMotor();
    void openCyclone();

    void ToolComplet();
    void fillPane();
    void MoveToNext();
    void slideToCyclone();

    void SetHand();
    void dismissHint();

    LevelFrame frame{*this, 7};
    HintHand* hand = nullptr;
    NextButton* nextButton = nullptr;
    SoundLoop fireSound;
    SoundLoop machineSound;

    Layer* dryerLayer = nullptr;
    PouringPot pot;
    std::array<Sprite*, kChipCount> potPiece{};
    std::array<Sprite*, kChipCount> heapPiece{};  ///< Each takes over from its twin in the pot.
    Sprite* matchesBox = nullptr;
    Sprite* heldMatch = nullptr;
    Sprite* fireLight = nullptr;
    Sprite* fireFlame = nullptr;
    Sprite* dryerHandle = nullptr;
    Sprite* handleA = nullptr;
    Sprite* handleB = nullptr;

    Layer* cycloneLayer = nullptr;
    Sprite* handleC = nullptr;
    Sprite* handleD = nullptr;
    Sprite* motor = nullptr;
    Sprite* handleE = nullptr;
    Sprite* cycloneHandle = nullptr;
    std::array<Sprite*, 4> panes{};
    Sprite* cycloneSpin = nullptr;
    Sprite* powder = nullptr;

    Step stepCount = Step::Pour;
    Drag dragMode = Drag::None;
};

}  // namespace game
