/*
 * Checks what reaches the screen when sprites, canvases, progress bars and labels are drawn. Tests
 * put nodes into the running engine's `layer`, or paint sprites from `palette` onto a canvas, and
 * then compare pixels of a screenshot with colours worked out by hand. Points are in design units
 * with y going up, while images and screenshots count rows downwards, so several tests convert
 * between the two.
 */
#include "Bench.h"

namespace play {
namespace {

class Drawing : public RunningBench {
protected:
    Canvas* addCanvas() { return layer->add(std::make_unique<Canvas>(layer->size()), kMiddle); }

    /// Holds sprites that are only painted.
    Node palette;

    // A test that asks for an asset the engine cannot find fails here, even if its pixels were
    // right.
    void TearDown() override { EXPECT_THAT(namesOf(Event::Kind::Missing), IsEmpty()); }
};

TEST_F(Drawing, GoesByZThenByOrderAndOpacityIsNotInherited) {
    Sprite* red = addBlock(*layer, kRed, kMiddle);
    addBlock(*layer, kGreen, kMiddle);
    addBlock(*layer, kBlue, kMiddle, {.z = -1});
    EXPECT_EQ(pixelAt(kMiddle), kGreen);
    // Setting the same z again still moves the sprite in front of its equals, so red now covers
    // green.
    red->setZ(0);
    // The child is centred on red's right edge and reaches from the middle to 100 units right of
    // it. Its z of -1 puts it behind its parent, so red still shows at +25.
    addBlock(*red, kBlue, {100, 50}, {.z = -1});
    EXPECT_EQ(pixelAt(kMiddle + Point{25, 0}), kRed);
    red->setOpacity(128);
    EXPECT_THAT(pixelAt(kMiddle - Point{25, 0}), LooksLike(Colour{128, 127, 0}));
    // Here only the child is seen. Full blue proves that it did not take on its parent's opacity
    // of 128.
    EXPECT_EQ(pixelAt(kMiddle + Point{75, 0}), kBlue);
}

TEST_F(Drawing, LeavingOutEmptyMarginsLosesNoPixel) {
    Image specks(400, 300);
    // Two specks sit in opposite corners and the others stand far apart, so trimming too much at
    // an edge would cut one off. Each is four by four pixels.
    const Point spots[] = {{0, 0}, {396, 296}, {200, 30}, {20, 150}, {380, 150}};
    for (const Point spot : spots) {
        for (int i = 0; i < 16; ++i)
            specks.at(static_cast<int>(spot.x) + i % 4, static_cast<int>(spot.y) + i / 4) = kRed;
    }
    Sprite* sprite = layer->add(std::make_unique<Sprite>(std::make_shared<Texture>("specks", specks)), kMiddle);
    for (const double rotation : {0, 30}) {
        sprite->setRotation(rotation);
        // Takes the centre of each speck from image rows to the sprite's upward y: the speck at
        // row 30 has its centre at 300 - 32 = 268. The limit of 200 leaves room for softened edges
        // when rotated.
        for (const Point spot : spots) EXPECT_GT(pixelAt(sprite->toScreen()({spot.x + 2, 298 - spot.y})).red, 200);
    }
}

TEST_F(Drawing, LeavingOutWhatIsHiddenLosesNoPixel) {
    // At 1400 units square it covers the screen at any angle, since half its side, 700, exceeds
    // the 640 from the middle to a corner.
    addBlock(*layer, kBlue, kMiddle, {.scale = 14, .rotation = 10});
    Image frame(700, 600, kRed);
    for (int i = 0; i < 100 * 100; ++i) frame.at(50 + i % 100, 50 + i / 100) = kClear;
    // The fractional position puts the cover's edges between pixels, where a badly rounded cut
    // would leave a gap. Its hole spans about 200 to 300 across and 531 to 631 up, so (250, 580)
    // looks through it.
    Sprite* cover = layer->add(std::make_unique<Sprite>(std::make_shared<Texture>("frame", frame)), {500.3, 380.7});
    EXPECT_EQ(pixelAt({250, 580}), kBlue);
    for (const int opacity : {255, 128}) {
        cover->setOpacity(opacity);
        // Red over blue adds up to about 255 at either opacity, for example 128 + 127. A lower sum
        // means that something was left undrawn.
        const auto isGap = [](Colour pixel) { return pixel.red + pixel.blue < 250; };
        EXPECT_EQ(std::ranges::count_if(game->screenshot().pixels, isGap), 0);
    }
}

TEST_F(Drawing, ProgressBarFillsFromTheBottom) {
    auto* bar =
        layer->add(std::make_unique<ProgressBar>(std::make_shared<Texture>("bar", Image(100, 100, kRed))), kMiddle);
    EXPECT_EQ(pixelAt(kMiddle - Point{0, 45}), kBlack);
    bar->run(fillTo(100, 1));
    // Half of the one-second fill, so the edge stands at the middle of the bar.
    runFrames(30);
    EXPECT_EQ(pixelAt(kMiddle - Point{0, 5}), kRed);
    EXPECT_EQ(pixelAt(kMiddle + Point{0, 5}), kBlack);
}

TEST_F(Drawing, CanvasErasesAndFillsItsHolesFromBelow) {
    addBlock(*layer, kBlue, kMiddle, {.scale = 11});
    Canvas* canvas = addCanvas();
    canvas->paint(*addBlock(palette, kRed, {300, 200}, {.scale = 3}));
    // Erases the middle 100 units of the 300-unit red square, so (300, 200) lies in the hole and
    // (400, 200) outside it.
    Sprite* eraser = addBlock(palette, kWhite, {300, 200});
    eraser->setBlend(kBlendErase);
    canvas->paint(*eraser);
    EXPECT_EQ(pixelAt({300, 200}), kBlue);
    EXPECT_EQ(pixelAt({400, 200}), kRed);

    Sprite* filler = addBlock(palette, kGreen, {300, 200}, {.scale = 3});
    filler->setBlend(kBlendUnder);
    canvas->paint(*filler);
    EXPECT_EQ(pixelAt({300, 200}), kGreen);
    EXPECT_EQ(pixelAt({400, 200}), kRed);
    // This is (300, 200) mirrored top to bottom. It would show paint if the canvas were drawn
    // upside down.
    EXPECT_EQ(pixelAt({300, 568}), kBlue);
}

TEST_F(Drawing, ColourMaskChangesOnlyAlpha) {
    addBlock(*layer, kBlue, kMiddle);
    Canvas* canvas = addCanvas();
    canvas->paint(*addBlock(palette, kRed, kMiddle));
    Sprite* punch = addBlock(palette, kGreen, kMiddle, {.opacity = 191});
    punch->setBlend(kBlendErase);
    canvas->paint(*punch, Channels::AlphaOnly);
    // The punch lowers alpha from 255 to 64 and leaves red at 255. Drawn as premultiplied, the
    // canvas adds its full red to 191 of the blue behind it.
    EXPECT_THAT(pixelAt(kMiddle), LooksLike(Colour{255, 0, 191}));
    canvas->setBlend({Blend::Factor::SourceAlpha, Blend::Factor::OneMinusSourceAlpha});
    // With this blend red is multiplied by alpha as well, which brings it down to 64.
    EXPECT_THAT(pixelAt(kMiddle), LooksLike(Colour{64, 0, 191}));
}

TEST_F(Drawing, EverythingIsBackOnANewSurface) {
    layer->addLabel("Tidy", {"BRITANIC.ttf", 60}, {200, 600});
    Canvas* canvas = addCanvas();
    canvas->paint(*addBlock(palette, kRed, {300, 200}, {.rotation = 20}));
    game->screenshot();
    canvas->paint(*addBlock(palette, kGreen, {700, 500}));
    const Image before = game->screenshot();

    game->recreateSurface();
    EXPECT_TRUE(game->screenshot().pixels == before.pixels);
    canvas->paint(*addBlock(palette, kBlue, kMiddle));
    // No frame is drawn between this paint and the loss of the surface, so the newest stroke has
    // to survive without one.
    game->recreateSurface();
    EXPECT_EQ(pixelAt(kMiddle), kBlue);
    EXPECT_EQ(pixelAt({300, 200}), kRed);
}

TEST_F(Drawing, CanvasIsSavedAsJpegTheRightWayUp) {
    Canvas* canvas = addCanvas();
    canvas->paint(*addBlock(palette, kRed, {100, 700}));
    ASSERT_TRUE(canvas->saveAsJpeg(data.path() / "shot"));
    // A JPEG file begins with the byte 0xff.
    EXPECT_EQ(std::ifstream(data.path() / "shot").get(), 0xff);
    // Row 68 is 768 - 700. An image saved upside down would have the red block around row 700
    // instead.
    EXPECT_THAT(loadImage(data.path() / "shot").value().at(100, 68), LooksLike(kRed));
    // "shot" is a file, so nothing can be saved beneath it and the call has to report failure.
    EXPECT_FALSE(canvas->saveAsJpeg(data.path() / "shot" / "below"));
}

TEST_F(Drawing, LabelsWrapBetweenWordsAndAreCentred) {
    const TextStyle style{"BRITANIC.ttf", 40, kWhite, 300};
    // A hidden one-word label supplies the height of a single line.
    const double line = layer->addLabel("one", style, {}, {.shown = false})->size().height;
    Label* label = layer->addLabel("The world’s water matters very much", style, kMiddle);
    EXPECT_EQ(label->size().width, 300);
    // Three lines: the first at its own height and two more at a step of 50.
    EXPECT_NEAR(label->size().height, line + 2 * 50, 1);

    const Image screen = game->screenshot();
    // Grows to the bounds of all bright pixels. Its centre must lie near the screen's, which shows
    // that the text itself is centred and not just the label's box.
    Rect ink;
    for (int row = 0; row < screen.height; ++row) {
        for (int column = 0; column < screen.width; ++column) {
            if (screen.at(column, row).red > 128) ink = ink.joined({1.0 * column, 1.0 * row, column + 1.0, row + 1.0});
        }
    }
    EXPECT_LT(distance(ink.centre(), screen.size().centre()), 5);
}

}  // namespace
}  // namespace play
