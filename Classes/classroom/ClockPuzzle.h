#pragma once

#include <array>

#include "JigsawPiece.h"

namespace game {

/// The wall clock seen close up: its broken glass is tapped away, and a new one is put together from eight pieces.
class ClockPuzzle : public Layer {
public:
    static constexpr Point kClock{430.61, 405.89};

    /// Closed at first. `onSolved` is called as the last piece goes in.
    static ClockPuzzle* addTo(Layer& scene, std::function<void()> onSolved);

    explicit ClockPuzzle(std::function<void()> onSolved);

    void open();
    void close();

    /// Whether the touch has sent the broken glass away.
    bool tryRemoveGlass(Point touch);
    void pick(Point touch);
    void drag(Point touch);
    void release();

private:
    static constexpr int kPieceCount = 8;

    struct Piece : JigsawPiece {
        const Piece* partner = nullptr;  ///< Their thumbs take turns in one place on the panel.
    };

    void buildPieces();
    void SetPuzulThumb();
    void countFitted(const Piece& piece);

    std::function<void()> solved;
    Sprite* overlay = nullptr;
    Sprite* brokenGlass = nullptr;
    std::array<Piece, kPieceCount> pieces;

    const Piece* held = nullptr;
    int fitted = 0;
};

}  // namespace game
