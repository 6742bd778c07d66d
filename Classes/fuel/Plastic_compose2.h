#pragma once

#include "BottleBelt.h"
#include "HintHand.h"
#include "LevelFrame.h"
#include "NextButton.h"

namespace game {

/// Level 8, second scene: run the refinery, then fill two bottles with its fuel and cap them.
class Plastic_compose2 : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<Plastic_compose2>("Plastic_compose2"); }

    Plastic_compose2();

private:
    /// Named for what the child does next.
    enum class State { HandleA, Motor1, Motor2, HandleB, OpenValve1, CloseValve1, OpenValve2, CloseValve2, Done = 20 };

    /// The back shows it full. The front, over that and the nozzle, shows it empty.
    struct Bottle {
        Sprite* back = nullptr;
        Sprite* front = nullptr;
        ProgressBar* oil = nullptr;  ///< The full picture again, rising over the front.
        Sprite* cap = nullptr;

        void run(const Action& action) const;
    };

    void buildMachine();
    void buildLine();

    void touchEnded(Point touch) override;

    void turnHandle(Sprite* handle);
    void switchOn(Sprite* motor);
    void switchOnMotor2();

    void startBottling();
    void startCapping();
    void bringBottle(int index, double after);
    void fillBottle();
    void capBottle();
    void openValve(Sprite* valve, Sprite* head, double lowerBy, double seconds);
    void closeValve(Sprite* valve, Sprite* head);
    void sendBottleOn();
    void StopRolling();
    void offerBottle();
    void finishLine();

    Sprite* control() const;
    const Bottle& bottle() const { return bottles[bottleIndex]; }

    void ToolComplet();
    void SetHand();
    void MoveToNext();

    LevelFrame frame{*this, 8};
    HintHand* hand = nullptr;
    NextButton* nextButton = nullptr;
    SoundLoop machineSound;

    Sprite* handleA = nullptr;
    Sprite* handleB = nullptr;
    Sprite* motor1 = nullptr;
    Sprite* motor2 = nullptr;

    Layer* lineLayer = nullptr;
    BottleBelt conveyor;
    std::array<Bottle, 2> bottles;
    Sprite* filling = nullptr;
    Sprite* fillCap = nullptr;
    Sprite* valve1 = nullptr;
    Sprite* valve2 = nullptr;

    State state = State::HandleA;
    int bottleIndex = 0;  ///< The bottle that is under the nozzle or on its way there.
};

}  // namespace game
