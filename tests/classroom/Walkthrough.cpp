/*
 * Plays level 2, from the litter to the mended clock. Each call of nextMove works out the stage
 * from sounds already heard and pictures in view, and hands over to the function for it. A
 * function may do part of its stage or nothing at all, since the next call looks at the room
 * afresh.
 */
#include "Classroom.h"

namespace play {
namespace {

using namespace classroom;

bool binLitter(Player& player) {
    for (int n = 1; n <= 18; ++n) {
        const auto piece = player.find(numbered("classroom_waste%d.png", n));
        // Binned pieces can still be found, lying at the bin's x, so they are passed over to avoid
        // dragging them again.
        if (!piece || std::abs(piece->at.x - kBin.x) < 2) continue;
        if (player.sees("hand.png")) player.note("litter");
        player.drag(piece->at, kBin);
        if (n == 9) player.note("binning");
        return true;
    }
    return false;
}

void rightChair(Player& player) {
    // Without the hand the chair would ignore the tap, so this call does nothing and a later one
    // tries again.
    if (!player.sees("hand.png")) return;
    player.note("chair");
    player.tap(fingertip(player));
    player.wait(1.6);
}

void boxToy(Player& player) {
    for (const char* picture : kToys) {
        const Point toy = player.see(picture).at;
        // A boxed toy rests at about (703, 405), some 18 from kToyBox, and so counts as done.
        if (distance(toy, kToyBox) < 100) continue;
        player.note("toys");
        player.drag(toy, kToyBox);
        return;
    }
}

void clean(Player& player, const Tool& tool) {
    player.down(player.see(tool.thumb).centre());
    while (player.sees(tool.inUse) && player.sees("putHint.png")) {
        const Point grip = player.see("putHint.png").at + tool.handle;
        const int sparkles = player.heard(kSparkle);
        // The sparkle is the sign of a clean spot. Its count is read afresh for each marker, so
        // earlier sparkles do not end the rubbing.
        const auto isClean = [&] { return player.heard(kSparkle) > sparkles; };
        player.slide(grip);
        player.rub(grip, isClean, 0.3);
        player.note(tool.name);
        player.rub(grip, isClean);
    }
    player.up();
}

void draw(Player& player) {
    player.wait(1);
    player.note("chalk");
    player.tap("classroom_Chalk.png");
    player.down({280, 580});
    for (const Point corner : {Point{340, 700}, {400, 580}, {460, 700}, {540, 580}, {740, 640}}) player.slide(corner);
    player.note("drawing");
    player.up();
    player.down(player.see("CalssRoom_GreenDuster.png").centre());
    player.slide({420, 640});
    player.note("erasing");
    player.up();
    // Without this wait nextMove would find the board still clean and start drawing again.
    player.waitFor("Step_2_10.mp3");
}

void mendClock(Player& player) {
    if (const auto glass = player.find("classroom_puzul_brokenglass.png")) {
        player.wait(0.5);
        player.note("broken-glass");
        player.tap(glass->centre());
        player.wait(1);
        player.note("glass-leaving");
        player.wait(2.1);
    }
    // Missing thumbs are skipped. A replacement with a lower number than the piece just placed is
    // left for the next call.
    for (int n = 1; n <= 8; ++n) {
        const auto thumb = player.find(glassThumb(n));
        if (!thumb) continue;
        const Point shadow = player.see(glassShadow(n)).at;
        player.note("jigsaw");
        player.down(thumb->centre());
        player.slide(shadow + Point{70, -40});
        if (n % 4 == 0) player.note(numbered("piece-%d", n));
        player.slide(shadow, 4);
        player.up();
    }
    if (!player.sees("classroom_puzul_Glass.png")) return;
    player.wait(0.7);
    player.note("new-glass");
}

void nextMove(Player& player) {
    // Sounds once heard stay heard, so the later stage is asked about first; otherwise the clock
    // would be tapped over and over.
    if (player.heard("Step_2_11.mp3")) return mendClock(player);
    if (player.heard("Step_2_10.mp3")) {
        player.note("clock");
        return player.tap("classroom_Broken.png");
    }
    if (!player.sees("classroom_Chalkraff.png")) return draw(player);
    for (const Tool& tool : kTools) {
        if (player.seesLit(tool.thumb)) return clean(player, tool);
    }
    // Does nothing while the black picture shows, and otherwise moves on to the chair once
    // binLitter has found no more to bin.
    if (player.sees("black_img.png") || binLitter(player)) return;
    if (player.see("classroom_Char.png").rotation == 90) return rightChair(player);
    boxToy(player);
}

const Walkthrough walkthrough(2, "classroom", nextMove);

}  // namespace
}  // namespace play
