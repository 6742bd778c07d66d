/*
 * Tests MaskNode by reading pixels off the screen. The fixture puts a blue block behind a node
 * that shows a red object with a square hole punched in it, so blue means a hole or nothing drawn
 * and red means the masked picture. Each test then moves, swaps or punches again and reads a few
 * points.
 */
#include "../engine/Bench.h"
#include "MaskNode.h"

namespace play {
namespace {

constexpr Point kBesideHole = kMiddle + Point{100, 0};
constexpr Point kAside{150, 150};

/// A red square with a hole in its middle, over a blue screen.
class Mask : public RunningBench {
protected:
    Mask() {
        addBlock(*layer, kBlue, kMiddle, {}, {1024, 768});
        node = layer->add(game::MaskNode::createMaskForObject(*object, punchAt(kMiddle)));
        node->mask();
    }

    static std::unique_ptr<Sprite> punchAt(Point position, std::uint8_t alpha = 255) {
        // The alpha sets how deep the hole goes; the green itself should never appear.
        const Image pixels(60, 60, Colour{0, 255, 0, alpha}.premultiplied());
        auto punch = std::make_unique<Sprite>(std::make_shared<Texture>("punch", pixels));
        punch->place(position);
        return punch;
    }

    // Must be declared before object, whose initialiser adds a block to it. Being outside the
    // shown layer, that block is seen only through the mask.
    Node offStage;
    Sprite* object = addBlock(offStage, kRed, kMiddle, {.scale = 3});
    game::MaskNode* node = nullptr;
};

TEST_F(Mask, ShowsASnapshotWithAHoleEvenOnANewSurface) {
    // The object moves after masking, yet the picture must stay as it was taken.
    object->place(kAside);
    for (int surface = 0; surface < 2; ++surface) {
        EXPECT_EQ(pixelAt(kMiddle), kBlue);
        EXPECT_EQ(pixelAt(kBesideHole), kRed);
        EXPECT_EQ(pixelAt(kAside), kBlue);
        game->recreateSurface();
    }
}

TEST_F(Mask, KeepsTheOldPictureUnlessItIsCleared) {
    node->setObject(*addBlock(offStage, kGreen, kAside));
    node->maskWithoutClear();
    EXPECT_EQ(pixelAt(kAside), kGreen);
    EXPECT_EQ(pixelAt(kBesideHole), kRed);

    node->maskWithClear(kClear);
    EXPECT_EQ(pixelAt(kAside), kGreen);
    EXPECT_EQ(pixelAt(kBesideHole), kBlue);
}

TEST_F(Mask, PunchesFurtherHolesAsDeepAsTheMaskIsOpaque) {
    node->setMask(punchAt(kBesideHole, 191));
    node->reDrawMask();
    // An alpha of 191 lets through that much blue and leaves 255 - 191 = 64 of the red.
    EXPECT_THAT(pixelAt(kBesideHole), LooksLike(Colour{64, 0, 191}));
    EXPECT_EQ(pixelAt(kMiddle), kBlue);
}

}  // namespace
}  // namespace play
