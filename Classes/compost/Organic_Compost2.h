#pragma once

#include <array>

#include "BaggingLine.h"
#include "NewestSprites.h"
#include "NextButton.h"
#include "SoundLoop.h"

namespace game {

/// Level 6, second scene: run the compost into the pot, heat it and steam it; then the bagging line takes over.
class Organic_Compost2 : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<Organic_Compost2>("Organic_Compost2"); }

    Organic_Compost2();

private:
    /// The hint that `SetHannd` shows next.
    enum class Step { Motor, Stove, Steam, Steaming };

    void buildConverter();
    void buildConveyor();
    void buildStove();
    void buildCeiling();

    void touchEnded(Point touch) override;

    void startConveyor();
    void JanretCompos();
    void lightStove();
    void lowerSteamLamp();

    void SetHannd();
    void ToolComplet();
    void MoveToNext();

    LevelFrame frame{*this, 6};
    HintHand* hand = nullptr;
    NextButton* nextButton = nullptr;
    Layer* curingLayer = nullptr;
    BaggingLine* baggingLine = nullptr;
    Sealer* sealer = nullptr;
    SoundLoop machineSound;
    NewestSprites compost{100};

    Sprite* belt = nullptr;
    std::array<Sprite*, 10> wheels{};
    Sprite* motor = nullptr;
    Sprite* heatGlow = nullptr;
    Sprite* stoveSwitch = nullptr;
    Sprite* potPipe = nullptr;
    Sprite* steamLamp = nullptr;
    Sprite* steamPipe = nullptr;
    Sprite* steamHandle = nullptr;

    Step step = Step::Motor;
};

}  // namespace game
