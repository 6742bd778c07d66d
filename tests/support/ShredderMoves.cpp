/*
 * Each call makes at most one move from what the screen shows: drag a piece of waste to the hopper
 * or tap the handle, whichever look() lists first.
 */
#include "ShredderMoves.h"

namespace play {
namespace {

constexpr Point kHopperMouth{256.81, 599.55};
constexpr Point kHandle{253.89, 300.1};
constexpr double kTopOfHeap = 400;

void feed(Player& player, const Seen& piece) {
    if (player.heard("putdust.mp3") == 0) {
        player.wait(0.5);
        player.note("heap");
    }
    player.down(piece.centre());
    // Stopping halfway lets the note fall while the piece is still held: from (100, 200) the
    // midpoint is about (178.4, 399.8).
    player.slide((piece.centre() + kHopperMouth) * 0.5, 6);
    if (player.heard("putdust.mp3") >= 6) player.note("feeding");
    player.slide(kHopperMouth, 6);
    player.up();
}

void cut(Player& player) {
    player.note("hopper-full");
    player.tap(kHandle);
    player.wait(3.5);
    player.note("shredding");
    player.wait(3.7);
    player.note("shredded");
}

}  // namespace

bool workShredder(Player& player, const std::string& waste) {
    if (player.sees("black_img.png")) return false;
    for (const Seen& seen : player.look()) {
        // The height limit leaves out pieces at the hopper mouth, whose y is 599.55.
        if (seen.visible && seen.name.starts_with(waste) && seen.at.y < kTopOfHeap) {
            feed(player, seen);
            return true;
        }
        if (seen.lit() && seen.name == "Comman_Machinehandle.png" && distance(seen.at, kHandle) < 1) {
            cut(player);
            return true;
        }
    }
    return false;
}

}  // namespace play
