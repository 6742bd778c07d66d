#pragma once

#include <array>

#include "DumpTruck.h"
#include "HintHand.h"
#include "IntroPopup.h"
#include "LevelFrame.h"

namespace game {

/// Level 3: bin the litter on the bank, net what a truck dumps into the river, and shut the factory's two drains. A tap
/// on the water then leads to the filter, `ReverClean2`, and the level ends back here.
class ReverClean : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<ReverClean>("ReverClean"); }

    ReverClean();

private:
    static constexpr int kWasteCount = 20;
    static constexpr int kFirstAfloat = 2;  ///< Piece 1 lies on the bank.

    enum class Step { Intro, BankPiece, Netting, RightValve, LeftValve, Water, Done };
    enum class Held { Nothing, BankPiece, Net };

    struct Drain {
        Sprite* valve = nullptr;
        Sprite* jet = nullptr;
        Sprite* bubbles = nullptr;
    };

    void buildRiver();
    void buildFactory();
    void buildFish();
    void buildBank();
    void buildWaste();
    void buildNet();
    void SetTouch();
    void RemovTruck();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    void pickBankPiece();
    void carryBankPiece(Point touch);
    void binBankPiece();
    void releaseBankPiece();
    void dropIntoBin(Sprite* litter, double hopHeight);

    void pickNet();
    void carryNet(Point touch);
    void trawl();
    void catchPiece(int number);
    void emptyNet();
    void releaseNet();
    void finishNetting();

    void tapControls(Point touch);
    void shut(const Drain& drain);
    void shutLastDrain();
    void goToFilter();

    void ToolComplet();
    void beginStep(Step next, double hintDelay);
    void finishLevel();
    void setFish();

    void SetHand();
    void offer(Sprite* control, Point handPosition);
    void hintBankPiece();
    void hintNetting();

    Sprite* piece(int number) const { return waste[number - 1]; }
    Sprite* bankPiece() const { return piece(1); }
    bool netFull() const { return netted != 0; }

    LevelFrame frame{*this, 3};
    IntroPopup* intro = nullptr;
    HintHand* hand = nullptr;
    DumpTruck* truck = nullptr;

    Sprite* water = nullptr;
    Sprite* dirt = nullptr;
    Drain leftDrain;
    Drain rightDrain;
    std::array<Sprite*, 5> fish{};
    std::array<Sprite*, kWasteCount> waste{};
    Sprite* dustbin = nullptr;
    Sprite* DropTarget = nullptr;
    Sprite* ContactBox = nullptr;
    Sprite* netBack = nullptr;
    Sprite* netFront = nullptr;

    Step step = Step::Intro;
    Held dragState = Held::Nothing;
    int netted = 0;                                 ///< The number of the piece in the net, or 0.
    int collected = 0;                              ///< Pieces binned with the net.
    std::array<int, kWasteCount - 1> WasteOrder{};  ///< The floating pieces, in the order that the hint tries them.
};

}  // namespace game
