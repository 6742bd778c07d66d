#pragma once

#include "Chalkboard.h"
#include "CleaningTools.h"
#include "ClockPuzzle.h"
#include "HintHand.h"
#include "IntroPopup.h"
#include "LevelFrame.h"

namespace game {

/// Level 2: bin the litter, right the chair, put the toys away, clean with five tools, draw on the board, and mend the
/// clock.
class ClassRoomClean : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<ClassRoomClean>("ClassRoomClean"); }

    ClassRoomClean();

private:
    enum class Step { Intro, Waste, Chair, Toys, Tools, Board, Puzzle, Closing, Finished = 20 };

    /// `CheckIdel` brings the hand back after this many ticks.
    static constexpr int kPatience = 40;

    /// A piece of litter or a toy, and where it lies until it is put away.
    struct Item {
        Sprite* sprite;
        int number;
        Point home;
        int z;

        bool isLoose() const { return sprite->tag() != kDone; }
    };

    void buildRoom();
    void buildFurniture();
    void buildDustbin();
    void buildToys();
    void buildWaste();
    void SetTouch();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    static const Item* looseAt(std::span<const Item> items, Point touch);
    static void settle(std::span<const Item> items);
    void lift(const Item& item);
    const Item& letGo();
    void releaseItem();

    void pickWaste(Point touch);
    void Reset() { settle(waste); }
    void carryWaste(Point touch);
    void binWaste(const Item& piece);

    void tapChair(Point touch);

    void offerToys();
    void pickToy(Point touch);
    void ToyActions() { settle(toys); }
    void carryToy(Point touch);
    void boxToy(const Item& toy);

    void offerBoard();
    void pressBoard(Point touch);
    void openPuzzle();
    void pressPuzzle(Point touch);
    void closePuzzle();

    void ToolComplet();
    void ProcessComplet();

    void SetHand();
    void CheckIdel();
    static const Item& GetRandum(std::span<const Item> items);
    void hintWaste(const Item& piece);
    void hintToy(const Item& toy);
    void hintChair();
    void hintClock();

    LevelFrame frame{*this, 2};
    IntroPopup* intro = nullptr;
    HintHand* hand = nullptr;
    CleaningTools tools{*this, [this] { offerBoard(); }};
    Chalkboard board;
    ClockPuzzle* puzzle = nullptr;

    std::vector<Item> waste;
    std::vector<Item> toys;
    Sprite* chair = nullptr;
    Sprite* clock = nullptr;
    Sprite* binShadow = nullptr;
    Sprite* binBack = nullptr;
    Sprite* binFront = nullptr;
    Sprite* turtle = nullptr;  ///< Sits in the toy box; a toy that meets it is in.

    Step step = Step::Intro;
    const Item* held = nullptr;
    int idleTicks = kPatience;
};

}  // namespace game
