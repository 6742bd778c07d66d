/*
 * Plays level 3 one move at a time, choosing each from the scene and from what is lit. In the
 * river scene it waits out the truck, bins the bank piece, nets the floating pieces, then turns
 * valves and taps the water; in ReverClean2 it pours the bucket, turns handles and presses Next. A
 * move that cannot be made yet, or fails, changes nothing here and is simply tried again by a
 * later call.
 */
#include "Walkthrough.h"

namespace play {
namespace {

constexpr Point kBinMouth{-92.83, 310.07};
constexpr Point kNetHandle{183, 53};

/// Anywhere but in the truck or on its way into the bin.
std::optional<Seen> floatingPiece(Player& player) {
    for (const Seen& seen : player.look()) {
        // The bank piece at x 88.92 is left out by the limit of 100, as is anything near the bin
        // at -92.83.
        if (seen.visible && seen.name.starts_with("rever_waste") && seen.at.x > 100 && seen.at.y < 450) return seen;
    }
    return std::nullopt;
}

void binBankPiece(Player& player) {
    player.wait(0.5);
    player.note("bank-piece");
    player.drag(player.see("rever_waste1.png").at, kBinMouth);
    player.wait(0.1);
    player.note("binned");
}

void netPiece(Player& player, const Seen& piece) {
    // Counted beforehand so that the move can tell whether it caught something; if not, the net is
    // let go.
    const int catches = player.heard("effect_slurp.mp3");
    player.note("net");
    player.down(player.see("rever_nateback.png").centre());
    player.wait(0.2);
    player.note("net-hint");
    player.move(piece.at + kNetHandle);
    if (player.heard("effect_slurp.mp3") > catches) {
        player.slide({300, 420}, 40);
        player.note("catch");
        // The handle's offset and 30 more in height bring the finger to about (90, 393), with the
        // net's front just above the bin's mouth.
        player.slide(kBinMouth + kNetHandle + Point{0, 30});
    }
    player.up();
}

/// Taps the one of that picture which is lit, if any is.
bool turnValve(Player& player, const char* picture) {
    for (const Seen& valve : player.look(picture)) {
        if (!valve.lit()) continue;
        // Takes the first valve listed to be the left one; a lit valve at any other x is called
        // right.
        const std::string side = valve.at.x == player.look(picture).front().at.x ? "left" : "right";
        player.note(side + "-valve");
        player.tap(valve.at);
        player.wait(1.1);
        player.note(side + "-valve-turned");
        return true;
    }
    return false;
}

void tapWater(Player& player) {
    player.note("water");
    player.tap(Point{512, 300});
    player.wait(0.5);
    player.note("tiles");
}

void cleanRiver(Player& player) {
    if (player.sees("rever_truckopen.png")) {
        player.wait(0.4);
        player.note("dump");
    } else if (player.seesLit("rever_waste1.png")) {
        binBankPiece(player);
    } else if (const auto piece = floatingPiece(player)) {
        const auto net = player.find("rever_nateback.png");
        // The net slides in from the right and is left alone until it has passed x 1000.
        if (net && net->at.x < 1000) netPiece(player, *piece);
    } else if (!turnValve(player, "rever_pipe_handle.png") && player.seesLit("rever_water1.png")) {
        // Reached only when turnValve found nothing lit, so a valve goes before the water.
        tapWater(player);
    }
}

void pourBucket(Player& player) {
    // Neither picture in sight means charcoal.
    const std::string filling = player.sees("reve2_Gravel.png")  ? "gravel"
                                : player.sees("rever2_Sand.png") ? "sand"
                                                                 : "charcoal";
    player.wait(0.3);
    player.note(filling);
    player.down(player.see("rever2_Bucket.png").at);
    player.slide({400, 620});
    player.note("bucket");
    // Looked for only with the bucket in hand. Without a ring the bucket is let go where it is.
    if (const auto ring = player.find("putHint.png")) player.slide(ring->at);
    player.up();
    player.wait(1.2);
    player.note(filling + "-pouring");
}

void buildFilter(Player& player) {
    if (player.seesLit("rever2_Bucket.png")) {
        pourBucket(player);
    } else if (player.seesLit("Next.png")) {
        // Next can be lit before it takes taps; the filter's test has it answering after the same
        // 0.7 s.
        player.wait(0.7);
        player.note("next");
        player.tap("Next.png");
    } else {
        turnValve(player, "reve2_Handle.png");
    }
}

void nextMove(Player& player) {
    if (player.scene() == "ReverClean2") return buildFilter(player);
    cleanRiver(player);
}

const Walkthrough river(3, "river", nextMove);

}  // namespace
}  // namespace play
