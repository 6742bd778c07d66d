/*
 * Deals thirteen pieces, shuffled but for the last, through six slots, and reports when all are
 * home. tryPick starts a drag, drag carries the piece and, once it lands, deals the next into its
 * slot, and drop sends back one that has not landed. The last piece to land fades the whole
 * picture in and the pieces out, and from then on awaitsClosing tells the owner that a tap may
 * call close.
 */
#include "FilterPuzzle.h"

#include <utility>

namespace game {
namespace {

constexpr Point kHomes[] = {
    {189.53, 652.97}, {291.34, 652.48}, {391.7, 636.51},  {851.01, 405.4},  {817.45, 541.67},
    {816.96, 649},    {758.11, 462.31}, {741.09, 571.58}, {498.54, 415.86}, {500.49, 533.16},
    {602.79, 441.8},  {663.75, 441.8},  {614.3, 583.09},
};

constexpr Point traySlots[] = {{151, 151.35}, {306, 151.35}, {461, 151.35},
                               {616, 151.35}, {771, 151.35}, {926, 151.35}};

constexpr double kThumbScale = 0.8;

}  // namespace

FilterPuzzle* FilterPuzzle::addTo(Layer& scene, int z) {
    return scene.add(std::make_unique<FilterPuzzle>(), {}, {.z = z, .scale = 0});
}

FilterPuzzle::FilterPuzzle() {
    addSprite("black_img.png", kCentre, {.scale = kWide});
    addSprite("aripollution_puzzle_Panel.png", {500, 504.22});
    addSprite("aripollution_puzzle_thumb_panel.png", {510.05, 154.83});
    addSprite("aripollution_puzzlefactory.png", {204.44, 530.64});
    buildPieces();
    fullImage = addSprite("aripollution_puzzle_fullImage.png", kMiddle, {.z = 3, .opacity = 0});
    // Number 13 keeps its place at the end of the order. Six pieces are dealt at once and one more
    // for each that lands, so it appears after the seventh.
    shuffle(std::span(PieceOrder).first(kPieceCount - 1));
    for (const Point slot : traySlots) offerNextAt(slot);
}

void FilterPuzzle::buildPieces() {
    for (int n = 1; n <= kPieceCount; ++n) {
        const Point home = kHomes[n - 1];
        PieceOrder[n - 1] = n;
        pieces[n - 1] = {addSprite(numbered("aripollution_puzzle_Part_Thumb%d.png", n), {}, {.z = 2, .scale = 0}),
                         addSprite(numbered("aripollution_puzzle_Shadow%d.png", n), home, {.z = 2}),
                         addSprite(numbered("aripollution_puzzle_Part%d.png", n), home, {.z = 2, .scale = 0})};
    }
}

void FilterPuzzle::offerNextAt(Point slot) {
    if (offeredCount == kPieceCount) return;
    // `PieceOrder` holds numbers from 1, while the array counts from 0.
    Sprite* thumb = pieces[PieceOrder[offeredCount++] - 1].thumb;
    thumb->place(slot);
    thumb->run(scaleTo(kThumbScale, 0.3));
}

void FilterPuzzle::open() {
    run(scaleTo(1, 0.3));
}

void FilterPuzzle::tryPick(Point touch) {
    for (const JigsawPiece& piece : pieces) {
        if (!piece.thumb->contains(inView(touch))) continue;
        draggedPiece = &piece;
        return piece.take(inView(touch), /*z*/ 30);
    }
}

bool FilterPuzzle::drag(Point touch) {
    if (!draggedPiece || !draggedPiece->carryTo(inView(touch))) return false;
    // The landed piece's thumb marks the slot that is now free.
    offerNextAt(std::exchange(draggedPiece, nullptr)->thumb->position());
    if (++doneCount < kPieceCount) return false;
    showWhole();
    return true;
}

void FilterPuzzle::showWhole() {
    fullImage->run(fadeTo(kArmed, 0.2));
    for (const JigsawPiece& piece : pieces) piece.sprite->run(fadeTo(0, 0.2));
}

void FilterPuzzle::drop() {
    if (draggedPiece) std::exchange(draggedPiece, nullptr)->putBack(kThumbScale);
}

void FilterPuzzle::close() {
    // Disarmed at once, so a second tap while the view shrinks does not close it again.
    disarm(fullImage);
    run(scaleTo(0, 0.2));
}

}  // namespace game
