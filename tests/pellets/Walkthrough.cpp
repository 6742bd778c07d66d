/*
 * Plays level 7 one move at a time, deciding afresh on each call from what the screen shows and
 * keeping no progress of its own. nextMove is handed to the Walkthrough object; it tries a lit
 * Next button first, then the shredder scene, then the bagging line, and leaves the rest to the
 * hall moves. The notes taken on the way name the moments before and after an action.
 */
#include "Walkthrough.h"

#include "BaggingMoves.h"
#include "ShredderMoves.h"

namespace play {
namespace {

constexpr Point kLogs{300, 220};

void pour(Player& player) {
    player.wait(1.5);
    player.note("pot");
    player.down(player.see("Common_Pot.png").at);
    const Point ring = player.see("putHint.png").at;
    // The pot is first carried aside so that "pot-held" is noted away from the ring, and only then
    // brought back and released on it.
    player.slide(ring + Point{200, -200});
    player.note("pot-held");
    player.slide(ring);
    player.up();
    player.wait(3);
    player.note("pouring");
}

void lightFire(Player& player) {
    player.wait(0.4);
    player.note("matches");
    player.down(player.see("pellets_matchesBox.png").at);
    player.slide(kLogs + Point{130, 40});
    player.note("match-held");
    player.slide(kLogs);
    player.up();
    player.wait(0.3);
    player.note("fire");
}

/// Taps the control if it is armed, and notes how things look before and some seconds after.
bool work(Player& player, const char* picture, const std::string& name, double seconds) {
    for (const Seen& control : player.look(picture)) {
        if (!control.lit()) continue;
        // The rounded position tells apart controls that share a picture: a dryer handle at x
        // 412.6 is noted as "dryer-413".
        const std::string moment = name + "-" + std::to_string(std::lround(control.at.x));
        player.note(moment);
        player.tap(control.at);
        player.wait(seconds);
        player.note(moment + "-worked");
        // One control per move, so the next call looks at the changed screen again.
        return true;
    }
    return false;
}

void moveOn(Player& player) {
    player.wait(0.6);
    // Noted before the tap, while the finished stage is still on view.
    player.note(player.sees("cyclone_sepat_leg.png") ? "powder-made" : "done");
    player.tap("Next.png");
    player.wait(1.1);
    if (player.sees("black_img.png")) player.note("sliding");
    player.wait(0.6);
}

void moveInHall(Player& player) {
    // The pot under the cyclone is only there to be filled.
    if (player.seesLit("Common_Pot.png") && !player.sees("cyclone_sepat_leg.png")) return pour(player);
    // The first move that applies ends the turn, so this order decides when several things are lit
    // together.
    if (player.seesLit("pellets_matchesBox.png")) return lightFire(player);
    if (work(player, "pellets_Sawdust_DryerHandle_off.png", "dryer", 5)) return;
    if (work(player, "Motter_Off.png", "motor", 0.8)) return;
    if (work(player, "cyclone_sepat_handle.png", "cyclone", 4)) return;
    work(player, "Comman_Machinehandle.png", "handle", 2.2);
}

void nextMove(Player& player) {
    if (player.seesLit("Next.png")) {
        moveOn(player);
    } else if (player.scene() == "PelletsMaking") {
        workShredder(player, "pellets_wood_waste");
    } else if (player.sees("organic_weight_Counter.png")) {
        moveAtBaggingLine(player, "pallets_Front.png");
    } else {
        moveInHall(player);
    }
}

const Walkthrough pellets(7, "pellets", nextMove);

}  // namespace
}  // namespace play
