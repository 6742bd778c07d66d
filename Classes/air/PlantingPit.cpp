/*
 * Keeps one pit's progress and pictures. The caller has to follow the order of the states, shovel
 * until Dug, plant, shovel until Filled, then water until Grown, as plant and water do not check
 * it. Each change of state passes through reach, which also shows the sparkle.
 */
#include "PlantingPit.h"

#include "Cues.h"

namespace game {
namespace {

constexpr int kFullDepth = 6;
constexpr int kFilledDepth = 2;
constexpr double kShovelful = 0.16;  ///< Of the heap's size.
constexpr int kTreePictures = 3;
constexpr int kTicksPerPicture = 20;

}  // namespace

void PlantingPit::build(Layer& scene, const Layout& where) {
    layer = &scene;
    layout = where;
    heap = scene.addSprite("aripollution_Soil.png", layout.heap, {.z = 5, .anchor = {0.5, 0}, .scale = 0});
    pit = scene.addSprite("aripollution_solipit1.png", layout.pit, {.z = 5, .opacity = 0});
    mound = scene.addSprite("temp_dut.png", layout.mound, {.z = 10, .shown = false});
    tree = scene.addSprite("aripollution_Tree1.png", layout.tree, {.z = layout.treeZ, .shown = false});
}

void PlantingPit::shovel() {
    layer->addParticles("dust.plist", layout.dust);
    // The first stroke only uncovers the pit, so digging takes 1 + 6 = 7 strokes.
    if (pit->opacity() == 0) {
        pit->run(fadeTo(255, 0.3));
    } else if (progress == State::Undug) {
        dig();
    } else {
        fill();
    }
}

void PlantingPit::dig() {
    showDepth(++depth);
    heap->run(scaleTo(depth * kShovelful, 0.2));
    if (depth == kFullDepth) reach(State::Dug, layout.dugSparkle);
}

void PlantingPit::plant() {
    tree->show();
    reach(State::Planted, layout.tree);
}

void PlantingPit::fill() {
    // Shows the present depth before lowering it: pictures 6, 5, 4 and 3. The fourth stroke leaves
    // a depth of 2 and ends the filling.
    showDepth(depth--);
    if (depth > kFilledDepth) return heap->run(scaleTo(depth * kShovelful, 0.2));
    heap->setScale(0);
    reach(State::Filled, layout.pit);
}

void PlantingPit::showDepth(int picture) {
    pit->setPicture(numbered("aripollution_solipit%d.png", picture));
}

void PlantingPit::water() {
    if (++tickCount == kTreePictures * kTicksPerPicture) return finishGrowing();
    if (tickCount % kTicksPerPicture != 0) return;
    // Tick 20 gives picture 2 and tick 40 picture 3. Tick 60 ends the growth above.
    tree->setPicture(numbered("aripollution_Tree%d.png", 1 + tickCount / kTicksPerPicture));
}

void PlantingPit::finishGrowing() {
    pit->hide();
    mound->show();
    reach(State::Grown, layout.tree);
}

void PlantingPit::reach(State state, Point sparkle) {
    progress = state;
    StepSparkle(*layer, sparkle);
}

}  // namespace game
