#pragma once

#include <array>
#include <span>

#include "HintHand.h"

namespace game {

/// The yard in which the pellets and fuel plants begin: the child drags a heap of waste into the hopper, turns the
/// handle, and the cut pieces fly into a pot.
class Shredder : public Layer {
public:
    static constexpr int kCutCount = 50;

    struct Piece {
        Point home;
        Point hopperSlot;
    };

    /// What a level has to shred.
    struct Load {
        const char* wastePictures;  ///< With %d for the piece's number.
        std::span<const Piece> pieces;
        const char* cutPictures;  ///< With %d for a number up to `cutKinds`.
        int cutKinds;
        double hintAfterDrop;
        double hintAfterRelease;
        Point handleHint;
        bool handKeepsTilt = false;  ///< At the handle, it leans as the last demonstration left it.
        double firstSinks;           ///< Seconds from the handle's tap until the first piece starts to sink.
        double nextSinks;            ///< And from each piece to the next.

        /// For the cut piece at `index`, from 0.
        std::string cutPicture(int index) const { return numbered(cutPictures, index % cutKinds + 1); }
    };

    /// A cut piece, by its number from 1, that lies at a point of its own.
    struct Slot {
        int number;
        Point point;
    };

    /// Where the cut pieces lie in a heap: evenly over the ellipse that fits `bounds`, but for those `placed`.
    static std::array<Point, kCutCount> heapIn(Rect bounds, std::span<const Slot> placed);

    /// Brings its own background. `onShredded` is called once, with the sparkle that ends the cutting.
    static Shredder* addTo(Layer& scene, const Load& load, HintHand* hand, std::function<void()> onShredded);

    Shredder(const Load& levelLoad, HintHand* sceneHand, std::function<void()> whenShredded);

    /// For the scene's `SetTouch`: the first hint comes when the intro has left.
    void start() { once(1.2, &Shredder::SetHand); }

    // The scene passes its touches on, a beginning only while nothing dims the yard.
    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

private:
    enum class Step { Fill, Cut, Done };

    void buildPlant();
    void buildPieces();

    void pickPiece(int index);
    void dropPiece(int index);
    void releasePiece(int index);
    void cut();

    void ToolComplet();
    void SetHand();
    int GetRandum() const;

    Load load;
    HintHand* hand;
    std::function<void()> onShredded;

    Sprite* handle = nullptr;
    Sprite* flow = nullptr;
    Sprite* DropTarget = nullptr;
    std::vector<Sprite*> waste;
    std::array<Sprite*, kCutCount> cutPieces{};

    Step step = Step::Fill;
    std::optional<int> held;
    int droppedCount = 0;
};

}  // namespace game
