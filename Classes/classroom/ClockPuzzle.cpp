/*
 * Plays a jigsaw in a layer that starts at scale 0 and grows when opened. tryRemoveGlass() comes
 * first and sends the broken glass off; its action sequence then offers half of the thumbs through
 * SetPuzulThumb(). pick(), drag() and release() carry one piece in `held`, and each fitted piece
 * brings up its partner's thumb until the count is full and `solved` is called.
 */
#include "ClockPuzzle.h"

#include <utility>

namespace game {
namespace {

// Partners point at each other across the two halves: 1 and 7, 2 and 8, 3 and 5, 4 and 6.
// SetPuzulThumb() starts with pieces 1 to 4 or 5 to 8, so no two partners are offered at first.
constexpr struct {
    Point thumb;
    Point shadow;
    int partner;
} kPieces[] = {
    {{923.8 + iphone5pos, 322.55}, {503.41, 597.52}, 7},  {{922.35 + iphone5pos, 457.28}, {561.94, 479.74}, 8},
    {{917.48 + iphone5pos, 188.23}, {596.96, 330.98}, 5}, {{928.34 + iphone5pos, 598.58}, {445.69, 260.62}, 6},
    {{918.45 + iphone5pos, 187.74}, {260.38, 288.59}, 3}, {{921.86 + iphone5pos, 587.55}, {294.75, 446.34}, 4},
    {{923.32 + iphone5pos, 323.53}, {326.69, 594.52}, 1}, {{923.8 + iphone5pos, 457.77}, {430.61, 438.31}, 2},
};

constexpr int kPlacesOnPanel = 4;

void offer(Sprite* thumb, double seconds) {
    thumb->show();
    thumb->run(scaleTo(1, seconds));
}

}  // namespace

ClockPuzzle* ClockPuzzle::addTo(Layer& scene, std::function<void()> onSolved) {
    return scene.add(std::make_unique<ClockPuzzle>(std::move(onSolved)), {}, {.z = 30, .scale = 0});
}

ClockPuzzle::ClockPuzzle(std::function<void()> onSolved) : solved(std::move(onSolved)) {
    overlay = addSprite("black_img.png", kCentre, {.scale = kWide});
    addSprite("classroom_puzul_clock.png", kClock);
    brokenGlass = addSprite("classroom_puzul_brokenglass.png", kClock, {.z = 6});
    addSprite("classroom_puzul_Panel.png", {925.91 + iphone5pos, 398.92});
    buildPieces();
}

void ClockPuzzle::buildPieces() {
    constexpr Look kPutAway{.z = 3, .scale = 0, .shown = false};
    for (int n = 1; n <= kPieceCount; ++n) {
        const auto& layout = kPieces[n - 1];
        Piece& piece = pieces[n - 1];
        piece.shadow = addSprite(numbered("classroom_puzul_glass_Shadow%d.png", n), layout.shadow, {.z = 3});
        piece.sprite = addSprite(numbered("classroom_puzul_glass%d.png", n), {}, kPutAway);
        piece.thumb = addSprite(numbered("classroom_puzul_glass_thumb%d.png", n), layout.thumb, kPutAway);
        // Points into this object's own array, so the puzzle has to stay where it was built.
        piece.partner = &pieces[layout.partner - 1];
    }
}

void ClockPuzzle::open() {
    run(scaleTo(1, 0.3));
}

void ClockPuzzle::close() {
    run(scaleTo(0, 0.3));
    overlay->run(wait(0.3), vanish());
}

bool ClockPuzzle::tryRemoveGlass(Point touch) {
    if (brokenGlass->tag() == kDone || !brokenGlass->contains(touch)) return false;
    playEffect("tap.mp3");
    brokenGlass->setTag(kDone);
    // The thumbs come after 0.2 + 2 + 0.5 = 2.7 seconds. Once hidden, the sprite gets its old size
    // and place back, so that countFitted() can show it again with the picture of the new glass.
    brokenGlass->run(scaleTo(1.2, 0.2), moveTo({1500, kClock.y}, 2), wait(0.5), call(this, &ClockPuzzle::SetPuzulThumb),
                     vanish(), scaleTo(1), moveTo(kClock));
    addParticles("complet.plist", kClock, /*z*/ 80);
    return true;
}

void ClockPuzzle::SetPuzulThumb() {
    const int first = randomBelow(2) * kPlacesOnPanel;
    for (const Piece& piece : std::span(pieces).subspan(first, kPlacesOnPanel)) offer(piece.thumb, 0.3);
}

void ClockPuzzle::pick(Point touch) {
    for (const Piece& piece : pieces) {
        if (!piece.thumb->isShown() || !piece.thumb->isIdle() || !piece.thumb->contains(touch)) continue;
        held = &piece;
        return piece.take(touch, /*z*/ 3);  // Over the shadows and pieces that it is carried across.
    }
}

void ClockPuzzle::drag(Point touch) {
    // `held` is cleared as the piece fits, so the release() that follows doesn't put it back on
    // the panel.
    if (held && held->carryTo(touch)) countFitted(*std::exchange(held, nullptr));
}

void ClockPuzzle::countFitted(const Piece& piece) {
    if (!piece.partner->isFitted()) offer(piece.partner->thumb, 0.2);
    if (++fitted < kPieceCount) return;

    brokenGlass->setPicture("classroom_puzul_Glass.png");
    brokenGlass->show();
    solved();
}

void ClockPuzzle::release() {
    if (held) std::exchange(held, nullptr)->putBack(/*thumbScale*/ 1);
}

}  // namespace game
