#pragma once

#include <array>

#include "HintHand.h"
#include "LevelFrame.h"
#include "Sealer.h"

namespace game {

/// What falls from the hopper into the bag on the scale. It lies between the bag's back and its front.
class HopperFlow : public Node {
public:
    /// The valve has been tapped, and takes a second to open.
    virtual void open() = 0;
    /// The scale reads 20.
    virtual void bagIsFull() {}
    /// The valve has been tapped again, and takes a second to shut.
    virtual void shut() {}
};

/// The last stage of the compost and pellets plants: open the outlet over the hopper, then fill, weigh and seal three
/// bags. It waits beyond the right edge, takes all touches once it has been slid in, and ends the level.
class BaggingLine : public Layer {
public:
    struct BagPictures {
        const char* back;
        const char* front;
        const char* closed;
        const char* fill;
        double fillLevel;  ///< Of the fill's foot, above the front's.
    };

    /// The frames of the stream from the outlet: from 1 to `last`, and then from `loopFrom` over and over.
    struct StreamFrames {
        const char* pattern;
        int loopFrom;
        int last;
    };

    struct Clip {
        const char* file;
        double seconds;
    };

    /// What differs from plant to plant. Points are in the line's own space.
    struct Product {
        BagPictures bag;
        StreamFrames outlet;
        const char* heap;
        Point heapFoot;
        double wheelSpacing;
        Point beltTarget;  ///< Where the ring asks for a full bag.
        double sealingX;   ///< Where the belt stops it, short of the sealer.
        int targetZ;       ///< A held bag is at 20.
        double hintDelay;  ///< After a bag has been let go in the wrong place.
        double beltSoundDelay;
        Clip sealVoice;                   ///< For the first bag only.
        const char* dropSound = nullptr;  ///< As an empty bag lands on the scale.
        const char* tickSound = nullptr;  ///< At each count of the scale.
    };

    BaggingLine(const Product& bagged, std::unique_ptr<HopperFlow> hopperFlow);

    static BaggingLine* addTo(Layer& scene, int z, const Product& product, std::unique_ptr<HopperFlow> flow);

    /// What the line borrows from its scene. The sealer may hang in the scene or in the line.
    struct Crew {
        LevelFrame* frame = nullptr;
        HintHand* hand = nullptr;
        Sealer* sealer = nullptr;
    };

    /// Slides from `fromX` to its place. The first hint comes 1.2 s from now.
    void slideIn(double fromX, double seconds, const Crew& borrowed);

private:
    static constexpr int kBags = 3;

    /// The hint that `SetHand` shows next.
    enum class Step { EmptyBag = 4, Outlet = 5, Valve = 6, FullBag = 7, Seal = 8, Sealing = 9, Done = 10 };
    enum class Drag { None, EmptyBag, FullBag };

    struct Depths {
        int back;
        int front;
    };

    struct Bag {
        Sprite* back = nullptr;  ///< Also shows the closed bag.
        Sprite* front = nullptr;
        Sprite* fill = nullptr;

        void place(Point position) const;
        void setDepths(Depths z) const;
        void run(const Action& action) const;
    };

    void buildConveyor();
    void buildHopper();
    void buildScale();
    void buildBags();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    void openOutlet();
    void pickBag(Point touch);
    void releaseBag();
    void letGo();
    void standOnScale();
    void dropOnScale();

    void openValve();
    void SetWait();
    void shutValve();
    void ToolComplet();

    void dropOnBelt();
    void seal();
    void runBeltOut();
    void NextBag();
    void finish();

    void SetHand();
    void askForDrag(Point from, Point to, double seconds);

    const Bag& bag() const { return bags[bagNo - 1]; }

    Product product;
    Crew crew;
    HopperFlow* flow = nullptr;

    Sprite* beltPiece1 = nullptr;
    Sprite* beltPiece2 = nullptr;
    std::array<Sprite*, 10> wheels{};
    Sprite* hopperFull = nullptr;
    Sprite* outletStream = nullptr;
    Sprite* outletHandle = nullptr;
    Sprite* valveHandle = nullptr;
    Label* weightLabel = nullptr;
    Sprite* bagTarget = nullptr;
    std::array<Bag, kBags> bags;

    Step step = Step::Outlet;
    Drag dragMode = Drag::None;
    int bagNo = 1;
    int weight = 0;
};

}  // namespace game
