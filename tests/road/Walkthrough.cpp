/*
 * Plays level 1 by asking which tool is lit and using it for one turn. The tools light up as the
 * work goes on, so nextMove needs no record of its stage; only the pile, which has no tool, is
 * recognised by the sounds heard so far. A tool let go in the wrong place stays lit and is tried
 * again on a later call.
 */
#include "Walkthrough.h"

namespace play {
namespace {

constexpr Point kPile{222.44, 345.01};
constexpr Point kBroomHandle{140, 240};
constexpr Point kLineStart{804, 150};
constexpr Point kLineEnd{520, 643};

void sweep(Player& player) {
    player.note("litter");
    player.down(player.see("Roadclinig_Broom_Thumb.png").centre());
    // The finger stays down for the whole sweep, and the loop ends early once the broom is gone
    // from the screen.
    for (int n = 1; n <= 20 && player.sees("Roadclinig_Broom-Use.png"); ++n) {
        const Point piece = player.see(numbered("Roadclinig_Waste%d.png", n)).at;
        // Skips a piece already swept along with another. Both conditions must hold: it lies near
        // the pile (30 across and 30 up is 42.4, within 45) and enough catches have sounded.
        if (distance(piece, kPile) < 45 && player.heard("effect_slurp.mp3") >= n) continue;
        player.slide(piece + kBroomHandle, 6);
        player.note("broom");
        player.slide(kPile + kBroomHandle, 6);
    }
    player.up();
}

void binPile(Player& player) {
    player.wait(0.6);
    player.note("pile");
    player.drag(kPile, player.see("Roadclinig_dusbinBack.png").at);
}

void spray(Player& player) {
    player.note("pests");
    player.down(player.see("Roadclinig_Spray_Thumb.png").centre());
    for (const char* picture : {"Roadclinig_Lice_1.png", "Roadclinig_Lice_2.png", "Roadclinig_Lice_3.png"}) {
        // A pest killed on an earlier turn is not found and is passed over.
        if (const auto pest = player.find(picture)) {
            player.move(pest->at + Point{30, -80});
            player.wait(0.1);
            player.note("spray");
            // Keeps the can at the pest until its picture has gone.
            player.rub(
                pest->at + Point{30, -80}, [&] { return !player.sees(picture); }, 1);
        }
    }
    player.up();
}

void bringToRing(Player& player, const char* thumb) {
    player.down(player.see(thumb).centre());
    // The ring is looked for only once the tool is in hand; without one the tool is dropped where
    // it was taken.
    const auto ring = player.find("putHint.png");
    if (ring) player.slide(ring->at);
    player.up();
}

void paint(Player& player) {
    player.note("paint-pot");
    player.down(player.see("Roadclinig_Brush.png").centre());
    // The brush paints nothing until it has been to this marker.
    player.slide({731, 180});
    player.slide(kLineStart, 4);
    // Stops halfway, at (662, 396.5), so that a half-painted line can be noted.
    player.slide((kLineStart + kLineEnd) * 0.5, 30);
    player.note("painting");
    player.slide(kLineEnd, 30);
    player.up();
}

void nextMove(Player& player) {
    if (player.seesLit("Roadclinig_Broom_Thumb.png")) {
        sweep(player);
    } else if (player.seesLit("Roadclinig_Spray_Thumb.png")) {
        spray(player);
    } else if (player.seesLit("Roadclinig_Siol_Thumb.png")) {
        if (player.see("Roadclinig_Siol_Thumb.png").at.x < 1100) return;  // The last handful is still falling.
        if (player.sees("Roadclinig_fil.png")) player.note("soil");
        bringToRing(player, "Roadclinig_Siol_Thumb.png");
    } else if (player.seesLit("Roadclinig_CoalTar_Thumb.png")) {
        bringToRing(player, "Roadclinig_CoalTar_Thumb.png");
        player.wait(0.9);
        // One pouring sound so far means that the first hole, the left one, was just filled.
        player.note(player.heard("add_water.mp3") == 1 ? "tar-left" : "tar-right");
    } else if (player.seesLit("Roadclinig_Paint_thumb.png")) {
        player.tap("Roadclinig_Paint_thumb.png");
    } else if (player.seesLit("Roadclinig_Brush.png")) {
        paint(player);
    } else if (player.heard("effect_slurp.mp3") == 20 && !player.heard("putdust.mp3")) {
        // All 20 pieces are swept but nothing has been binned; the binning sound keeps this from
        // being chosen again.
        binPile(player);
    }
}

const Walkthrough road(1, "road", nextMove);

}  // namespace
}  // namespace play
