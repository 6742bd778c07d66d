#pragma once

#include <array>

#include "JigsawPiece.h"

namespace game {

/// The jigsaw of the factory's smoke filter: a view that opens over the scene, with thirteen outlines and a row of six
/// slots from which their pieces are dragged. Touches are given in the parent's space.
class FilterPuzzle : public Layer {
public:
    static constexpr Point kMiddle{512.49, 529.19};

    /// Closed at first, at scale 0, where nothing in it can be hit.
    static FilterPuzzle* addTo(Layer& scene, int z);

    FilterPuzzle();

    void open();
    void tryPick(Point touch);
    /// Carries the held piece, if any, and says whether that has finished the puzzle.
    bool drag(Point touch);
    void drop();

    /// The whole filter shows, and a tap anywhere will close the view.
    bool awaitsClosing() const { return isArmed(fullImage); }
    void close();

private:
    static constexpr int kPieceCount = 13;

    void buildPieces();
    void offerNextAt(Point slot);
    void showWhole();
    Point inView(Point touch) const { return parent()->pointIn(*this, touch); }

    std::array<JigsawPiece, kPieceCount> pieces;
    Sprite* fullImage = nullptr;

    std::array<int, kPieceCount> PieceOrder{};
    const JigsawPiece* draggedPiece = nullptr;
    int offeredCount = 0;
    int doneCount = 0;
};

}  // namespace game
