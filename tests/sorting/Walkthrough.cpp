/*
 * Gives the walkthrough of level 5 its next right move: watch the delivery while the truck's open
 * front is in sight, otherwise drag the lowest-numbered piece in full view to its bin. With no
 * piece on the open belt, nextMove() returns without doing anything.
 */
#include "Walkthrough.h"

#include "Waste.h"

namespace play::sorting {
namespace {

void watchDelivery(Player& player) {
    player.wait(0.5);
    player.note("tipping");
    player.wait(1.6);
    player.note("hint");
}

void sort(Player& player, int piece, Point from) {
    const Point bin = player.see(binOf(piece)).centre();
    // If the count is higher after the drop, this piece filled its bin.
    const int fullBins = player.heard("object_tap_sparkle.mp3");
    player.note("belt");
    player.down(from);
    player.slide({bin.x, 360}, 6);
    player.note("held");
    player.slide(bin, 6);
    player.note("drop");
    player.up();
    if (player.heard("object_tap_sparkle.mp3") == fullBins) return;
    player.wait(0.3);
    player.note("bin-full");
}

void nextMove(Player& player) {
    if (player.sees("Sorting_TruckOpenFront.png")) return watchDelivery(player);
    for (int piece = 1; piece <= kPieceCount; ++piece) {
        if (const auto seen = onBelt(player, piece)) return sort(player, piece, seen->at);
    }
}

const Walkthrough walkthrough(5, "sorting", nextMove);

}  // namespace
}  // namespace play::sorting
