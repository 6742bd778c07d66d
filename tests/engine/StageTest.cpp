/*
 * Checks how scenes replace, cover and uncover one another, and how touches find their way to
 * layers, menus and nodes. Scene changes are only asked for by replaceScene, pushScene and
 * popScene; frames have to run before the new scene exists, so `second` is filled in after the
 * first of them. Timings are counted in frames, sixty to a second.
 */
#include "Bench.h"

namespace play {
namespace {

class Scenes : public RunningBench {
protected:
    Probe* second = nullptr;
};

TEST_F(Scenes, CallbackChangesTheSceneOnceAndTheOldOneFallsSilent) {
    bool late = false;
    layer->run(wait(0.1), call([&] {
                   replaceScene(entry("Second", second));
                   replaceScene(entry("Third", second));
               }));
    layer->run(wait(0.2), call([&] { late = true; }));
    runFrames(60);
    // The second request of the same callback is dropped, so "Third" is never entered.
    EXPECT_THAT(namesOf(Event::Kind::Scene), ElementsAre("First", "Second"));
    EXPECT_FALSE(late);
}

TEST_F(Scenes, CutStillsTheLeavingSceneFromItsRequestButNotTheHostsLayers) {
    // The leaving scene also has a call due in the frame of the change. `lateCalls` says whether
    // it still runs: not after a plain cut, but once under a fade, during which the old scene goes
    // on.
    struct Case {
        bool byCallback;
        Transition transition;
        int lateCalls;
    };
    for (const auto& [byCallback, transition, lateCalls] :
         {Case{false, {}, 0}, Case{true, {}, 0}, Case{false, fade(0.5), 1}, Case{true, fade(0.5), 1}}) {
        SCOPED_TRACE(std::string(byCallback ? "a callback" : "input") + " asks for a change " +
                     (lateCalls ? "with a fade" : "without a transition"));
        // Each case starts on a new engine, so no scene or action is left from the one before.
        launch();
        int late = 0;
        int hostCalls = 0;
        // The transition is copied into the lambda, because the change may be made frames later
        // from a callback.
        const auto change = [&, transition] { replaceScene(entry("Second", second), transition); };
        // Both fall due in the same frame, the change first, as it was asked for first.
        if (byCallback) layer->run(wait(0.5), call(change));
        layer->run(wait(0.5), call([&] { ++late; }));
        game->runtime().stage().overlay().run(wait(0.5), call([&] { ++hostCalls; }));
        // Frame 30 is the one in which the calls fall due. Input asks for its change just before
        // it.
        runFrames(29);
        if (!byCallback) change();
        runFrames(1);
        EXPECT_EQ(late, lateCalls);
        EXPECT_EQ(hostCalls, 1);
        runFrames(40);
        EXPECT_EQ(game->scene(), "Second");
    }
}

TEST_F(Scenes, CoveredSceneRunsThroughTheTransitionThenStandsStill) {
    layer->once(1.2, &Probe::tick);
    pushScene(entry("Second", second), tiledFade(1));
    runFrames(600);
    EXPECT_EQ(layer->ticks, 0);

    popScene();
    // The 1.2 seconds are 72 frames. The transition used 60 of them and the ten covered seconds
    // none, so 12 are left: eleven frames bring no tick, the twelfth does.
    runFrames(1 + 10);
    EXPECT_EQ(game->scene(), "First");
    EXPECT_EQ(layer->ticks, 0);
    runFrames(1);
    EXPECT_EQ(layer->ticks, 1);
}

TEST_F(Scenes, ReplacingReleasesCoveredScenesAndTheirPictures) {
    layer->addSprite("absent.png");
    pushScene(entry("Second", second));
    runFrames(1);
    // The picture is not in the asset folder but is listed all the same, and stays listed while
    // its scene is covered.
    EXPECT_EQ(game->runtime().textures().all().size(), 1U);
    replaceScene(entry("Third", second));
    runFrames(1);
    EXPECT_THAT(game->runtime().textures().all(), IsEmpty());
}

TEST_F(Scenes, TransitionsShowBothScenesInTheirPlaces) {
    addBlock(*layer, kRed, kMiddle, {.scale = 11});
    pushScene(entry("Second", second), tiledFade(1));
    // Builds the second scene. Before this frame `second` is still null.
    runFrames(1);
    addBlock(*second, kBlue, kMiddle, {.scale = 11});
    runFrames(30);
    // Halfway through, the new scene shows at the bottom left and the old one still at the top
    // right.
    EXPECT_EQ(pixelAt({30, 30}), kBlue);
    EXPECT_EQ(pixelAt({1000, 740}), kRed);
    runFrames(30);

    replaceScene(entry("Third", layer), fade(1));
    runFrames(1);
    addBlock(*layer, kGreen, kMiddle);
    runFrames(15);
    // A quarter of the way through, the old blue has gone halfway to black. At three quarters the
    // new green has come halfway up from it.
    EXPECT_THAT(pixelAt(kMiddle), LooksLike(Colour{0, 0, 128}));
    runFrames(30);
    EXPECT_THAT(pixelAt(kMiddle), LooksLike(Colour{0, 128, 0}));
}

TEST_F(Scenes, InputIsIgnoredDuringAChangeAndATouchStaysInItsScene) {
    game->down({10, 10});
    pushScene(entry("Second", second), fade(1));
    game->move({20, 20});
    game->back();
    runFrames(70);
    // The finger went down in the first scene, which is now covered. Neither this move nor the
    // release after the return reaches it.
    game->move({30, 30});
    popScene();
    runFrames(1);
    game->up({30, 30});
    EXPECT_THAT(layer->input, ElementsAre("began 10 10"));
}

TEST_F(Scenes, GameSeesOneFingerOnTheScreenAndOneMoveAFrame) {
    // Halving the width about the middle doubles distances in the layer: screen x 612 becomes 512
    // + 100 / 0.5 = 712.
    layer->setScale({0.5, 1});
    Runtime& runtime = game->runtime();
    runtime.touchDown({512, 10});
    runtime.touchDown({700, 700});
    for (const double y : {20, 30, 40}) runtime.touchMove({612, y});
    runFrames(2);
    // Clamped to the screen edge at (1024, 0), which is x 1536 in the layer.
    runtime.touchMove({5000, -50});
    // Pausing delivers the waiting move and ends the touch, so the release and the new touch that
    // follow are not recorded.
    runtime.pause();
    game->up({1, 1});
    game->down({1, 1});
    EXPECT_THAT(layer->input, ElementsAre("began 512 10", "moved 712 40", "moved 1536 0", "ended 1536 0"));
}

TEST_F(Scenes, MenuTakesOnlyTouchesThatBeginOnALiveButton) {
    int presses = 0;
    Menu* menu = layer->add(std::make_unique<Menu>([&](Button&) { ++presses; }));
    Button* button = menu->addButton("absent.png", kMiddle);
    const auto stroke = [&](Point from, Point to) {
        game->down(from);
        game->up(to);
    };
    stroke(kMiddle, kMiddle + Point{5, 5});
    // Begins on the button and ends elsewhere: no press, yet the layer does not get the touch
    // either.
    stroke(kMiddle, {10, 10});
    EXPECT_THAT(layer->input, IsEmpty());

    stroke({10, 10}, kMiddle);
    button->setEnabled(false);
    stroke(kMiddle, kMiddle);
    button->setEnabled(true);
    menu->hide();
    stroke(kMiddle, kMiddle);
    EXPECT_EQ(presses, 1);
    // The last three strokes fell through to the layer, each as a "began" and an "ended".
    EXPECT_EQ(layer->input.size(), 6U);
}

TEST_F(Scenes, BoxesFollowScaleAndRotationAndNothingIsHitThroughScaleZero) {
    Layer* view = layer->addLayer({100, 0});
    Sprite* bar =
        addBlock(*view, kRed, {200, 200}, {.anchor = {0, 0}, .scale = 2, .rotation = 90, .shown = false}, {50, 10});
    // Scaled, the bar is 100 by 20. A clockwise quarter turn about its lower left corner makes it
    // hang from y 200 down to 100 and reach 20 to the right. The box is in the parent's
    // coordinates, without the view's offset of 100.
    EXPECT_THAT((Point{bar->box().left, bar->box().bottom}), IsAt(200, 100));
    EXPECT_THAT((Point{bar->box().right, bar->box().top}), IsAt(220, 200));
    // Here the point is in the layer's coordinates: 310 - 100 = 210 lies within the bar. That the
    // bar is hidden makes no difference.
    EXPECT_TRUE(layer->hits(*bar, {310, 150}));

    Sprite* square = addBlock(*view, kRed, kMiddle);
    EXPECT_TRUE(square->contains(kMiddle + Point{50, 50}));
    // The blocks share only the edge at x 562, and touching counts as meeting.
    EXPECT_TRUE(square->meets(*addBlock(*view, kRed, kMiddle + Point{100, 0})));
    EXPECT_FALSE(addBlock(*view, kRed, kMiddle, {.scale = 0})->contains(kMiddle));
    view->setScale(0);
    EXPECT_FALSE(layer->hits(*square, kMiddle + Point{100, 0}));
}

}  // namespace
}  // namespace play
