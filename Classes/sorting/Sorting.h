#pragma once

#include <array>

#include "Conveyor.h"
#include "HintHand.h"
#include "IntroPopup.h"
#include "LevelFrame.h"

namespace game {

/// Level 5: a truck tips thirty pieces of waste onto a conveyor, and each is dragged into the bin of its kind.
class Sorting : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<Sorting>("Sorting"); }

    Sorting();

private:
    static constexpr int kPieceCount = 2 * Conveyor::kSlotsPerSegment;

    enum class SortTag { Green = 5, Plastic = 10, Organic = 15 };

    /// One piece of waste. Its three copies take turns: in the truck, on the belt, and under the finger.
    struct Piece {
        SortTag sortTag{};
        Sprite* pilePiece = nullptr;
        Sprite* beltPiece = nullptr;
        Sprite* dragPiece = nullptr;
    };

    struct Bin {
        Point dropPoint;
        Point fallEnd;
        Point sparklePoint;
        Sprite* body = nullptr;
        int missing = 0;  ///< Pieces of its kind that are still to come.
    };

    void buildTruck();
    void buildPieces();
    void buildBins();
    Sprite* addBin(const char* body, const char* front, Point position);
    void SetSortTag();
    Bin& binFor(SortTag tag);

    void SetTouch();
    void tipTruck();
    void demonstrate();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    void pickPiece(Piece& piece, Point touch);
    void dropPiece(Bin& bin);
    void releasePiece();

    void ToolComplet(const Bin& bin);
    void PhaseComplet();

    LevelFrame frame{*this, 5};
    IntroPopup* intro = nullptr;
    HintHand* hand = nullptr;
    Conveyor conveyor;

    Sprite* truck = nullptr;
    Sprite* truckFront = nullptr;
    Bin greenBin{{817.61, 216.2}, {817.61, 116.2}, {820, 242.14}};
    Bin plasticBin{{496.11, 215.22}, {496.11, 115.22}, {481, 242.14}};
    Bin organicBin{{169.59, 206.23}, {169.59, 106}, {181.58, 242.14}};
    std::array<Piece, kPieceCount> pieces;

    Piece* draggedPiece = nullptr;
};

}  // namespace game
