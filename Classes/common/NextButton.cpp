/*
 * Runs the button through a cycle: StageComplet() dims the scene and arms it, tryTap() accepts one
 * tap and disarms it, and withdraw() clears the way for the cycle to start again.
 */
#include "NextButton.h"

#include "Cues.h"

namespace game {

NextButton* NextButton::addTo(Node& parent, int z, std::function<void()> MoveToNext) {
    Sprite* DimOverlay = parent.addSprite("black_img.png", kCentre, {.z = z, .scale = kWide, .opacity = 0});
    return addTo(parent, DimOverlay, std::move(MoveToNext));
}

NextButton* NextButton::addTo(Node& parent, Sprite* DimOverlay, std::function<void()> MoveToNext) {
    return parent.add(std::make_unique<NextButton>(DimOverlay, std::move(MoveToNext)), {1200, kCentre.y},
                      {.z = DimOverlay->z(), .anchor = {0.1, 0.5}, .opacity = kDisarmed});
}

NextButton::NextButton(Sprite* DimOverlay, std::function<void()> MoveToNext)
    : Sprite("Next.png"), dim(DimOverlay), onTapped(std::move(MoveToNext)) {}

void NextButton::StageComplet(double delay) {
    dim->run(wait(delay), fadeTo(255, 1));
    // With a delay of 1, the button is armed at 1.5 s and at rest at 2. The fade without a
    // duration is what arms it, so it must come before the move.
    run(wait(delay + 0.5), fadeTo(kArmed), moveTo({850, kCentre.y}, 0.5), forever(dip(1, {1.2, 1})));
}

bool NextButton::tryTap(Point touch, Sounds sounds) {
    if (!trips(this, touch)) return false;
    if (sounds == Sounds::Stop) stopAllEffects();
    playEffect("tap.mp3");
    // Ends the endless pulse, and the slide too if the tap came early.
    stopActions();
    run(dip(), wait(0.2), call(onTapped));
    return true;
}

void NextButton::withdraw(double x) {
    dim->run(wait(0.3), fadeTo(0, 0.3));
    run(moveTo({x, kCentre.y}, 0.3));
}

}  // namespace game
