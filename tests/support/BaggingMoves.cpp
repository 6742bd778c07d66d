/*
 * Makes the next move at a bagging line from what is lit: a valve first, then the bag, then the
 * lever of the sealer. Positions and the counter's text tell which step the line is at, so nothing
 * is remembered between calls. Moments are noted around the moves.
 */
#include "BaggingMoves.h"

namespace play {
namespace {

constexpr Point kOutletValve{-109.36, 591.04};
constexpr Point kScale{54.55, 290};

std::optional<Seen> findLit(Player& player, const std::string& picture) {
    for (const Seen& seen : player.look(picture)) {
        if (seen.lit()) return seen;
    }
    return std::nullopt;
}

/// Taps a control, and notes how things look before and some seconds after.
void work(Player& player, const Seen& control, const std::string& before, double seconds, const std::string& after) {
    player.note(before);
    player.tap(control.centre());
    player.wait(seconds);
    player.note(after);
}

void turnValve(Player& player, const Seen& valve) {
    // The valves share one picture, so the position tells the outlet valve from the other.
    if (distance(valve.at, kOutletValve) < 1) return work(player, valve, "outlet", 1.9, "hopper-filling");
    if (player.sees("20")) return work(player, valve, "bag-full", 1.3, "bag-weighed");
    work(player, valve, "bag-on-scale", 3.5, "bag-filling");
}

void carry(Player& player, const Seen& bag) {
    const std::string which = distance(bag.at, kScale) < 1 ? "full-bag" : "empty-bag";
    player.note(which);
    player.down(bag.at);
    // With no ring in sight, the bag is just touched and let go.
    if (const auto ring = player.find("putHint.png")) {
        // Stops at 15% of the way to note the bag in the hand: 30 units along if the ring is 200
        // away.
        player.slide(bag.at + (ring->at - bag.at) * 0.15, 3);
        player.note(which + "-held");
        player.slide(ring->at);
    }
    player.up();
}

void seal(Player& player, const Seen& lever) {
    work(player, lever, "sealer", 0.75, "sealing");
    player.wait(1.2);
    player.note("sealed");
}

}  // namespace

bool moveAtBaggingLine(Player& player, const std::string& bagFront) {
    if (!player.sees("organic_weight_Counter.png")) return false;
    if (const auto valve = findLit(player, "Comman_Machinehandle.png")) {
        turnValve(player, *valve);
    } else if (const auto bag = findLit(player, bagFront)) {
        carry(player, *bag);
    } else if (const auto lever = findLit(player, "Pipe_Handle_Off.png")) {
        seal(player, *lever);
    } else {
        return false;
    }
    return true;
}

}  // namespace play
