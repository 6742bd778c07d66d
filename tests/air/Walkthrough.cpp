/*
 * Plays level 4 by looking at the screen. On every call nextMove picks a move from the pictures in
 * view, and that move presses, drags or taps through the Player. Nothing is remembered between
 * calls, so the screen alone decides what comes next. The notes name moments on the way, and a
 * listener such as the screenshot command can act on them.
 */
#include "Walkthrough.h"

namespace play {
namespace {

constexpr const char* kCan = "aripollution_water_can_thumb.png";
constexpr const char* kShovel = "aripollution_shovel_thumb.png";
constexpr const char* kSapling = "aripollution_Plant_thumb.png";
constexpr Point kFingertip{0, 40};

void fitPiece(Player& player) {
    // One piece a call: the first thumb still on offer goes to the shadow of the same number. With
    // no thumb in view the call does nothing.
    for (int n = 1; n <= 13; ++n) {
        const auto thumb = player.find(numbered("aripollution_puzzle_Part_Thumb%d.png", n));
        if (!thumb) continue;
        const Point outline = player.see(numbered("aripollution_puzzle_Shadow%d.png", n)).at;
        player.note("puzzle");
        player.down(thumb->at);
        player.slide((thumb->at + outline) * 0.5, 6);
        if (n == 9) player.note("piece");
        player.slide(outline, 6);
        player.up();
        player.wait(0.3);
        return;
    }
}

void stopCar(Player& player) {
    player.wait(0.3);
    if (player.sees("hand.png")) player.note("traffic");
    for (int n = 1; n <= 8; ++n) {
        const auto car = player.find(numbered("aripollution_Car%d.png", n));
        // A car outside the range is left for a later call: one at x = -50 is passed over, one at
        // x = 500 is tapped.
        if (car && car->at.x > 0 && car->at.x < 1000) player.tap(car->at);
    }
    const std::vector<Seen> seen = player.look();
    const auto isExhaust = [](const Seen& one) { return one.visible && one.name.starts_with("aripollution_carsmok"); };
    if (std::none_of(seen.begin(), seen.end(), isExhaust) && player.sees("aripollution_Car8.png"))
        player.note("stopped");
}

void waterGrass(Player& player) {
    // The finger is already down on the can, pressed by water, so these slides carry the can along
    // until the closing up.
    player.slide({900, 300});
    player.slide({600, 300}, 120);
    player.note("grass");
    player.rub({600, 300}, [&] { return !player.sees("aripollution_Grass1.png"); });
    player.wait(0.3);
    player.note("green");
    player.up();
}

void water(Player& player) {
    player.note("can");
    player.down(player.see(kCan).at);
    if (player.sees("aripollution_Grass1.png")) return waterGrass(player);
    const auto ring = player.find("putHint.png");
    const Point target = ring ? ring->at : player.see("hand.png").at;
    const bool toTheRight = target.x > 900;
    // The can is held to one side of its target and 180 above it. A target at x = 1000 puts the
    // finger at 620, one at x = 400 puts it at 700.
    player.slide(target + Point{toTheRight ? -380.0 : 300.0, 180}, 40);
    player.wait(0.4);
    player.note(!ring ? "plant" : toTheRight ? "water-right" : "water-left");
    player.wait(1.2);
    player.up();
}

void shovel(Player& player) {
    player.down(player.see(kShovel).at);
    const Point pit = player.see("putHint.png").at;
    const std::string side = pit.x > 900 ? "-right" : "-left";
    const auto isDone = [&] { return !player.sees("aripollution_shovel_Use.png"); };
    player.note("marker");
    player.slide(pit + Point{50, 180});
    // The rubbing is split in two so that the note falls between the parts; both end early once
    // the shovel in use is gone.
    player.rub(pit + Point{50, 180}, isDone, 1.15);
    player.note((player.sees("aripollution_Tree1.png") ? "fill" : "dig") + side);
    player.rub(pit + Point{50, 180}, isDone);
    player.up();
}

void plant(Player& player) {
    player.down(player.see(kSapling).at);
    const Point pit = player.see("putHint.png").at;
    player.slide(pit + Point{100, 220});
    player.note("sapling");
    player.slide(pit + Point{0, 80});
    player.up();
}

void nextMove(Player& player) {
    // Tools and the filter come before the bare hand, because water and stopCar look at hand.png
    // themselves. Asked first, the hand would be tapped while a tool is waiting to be used.
    if (player.seesLit(kCan)) {
        water(player);
    } else if (player.seesLit(kShovel)) {
        shovel(player);
    } else if (player.seesLit(kSapling)) {
        plant(player);
    } else if (player.sees("aripollution_Filter.png")) {
        stopCar(player);
    } else if (const auto hand = player.find("hand.png")) {
        player.note(player.sees("aripollution_puzzle_fullImage.png") ? "filter" : "chimney");
        player.tap(hand->at + kFingertip);
        player.wait(0.3);
    } else {
        fitPiece(player);
    }
}

const Walkthrough air(4, "air", nextMove);

}  // namespace
}  // namespace play
