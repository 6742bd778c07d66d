/*
 * Plays the fuel level by looking at the screen and choosing one move at a time. It keeps no state
 * of its own: nextMove() decides from what is visible, and does nothing if no move fits.
 */
#include "Walkthrough.h"

#include "ShredderMoves.h"

namespace play {
namespace {

constexpr Point kFingertip{0, 40};

bool seesPotToPour(Player& player) {
    // The pot is looked up first, so the scene has to be one that has it; nextMove() checks that
    // before calling.
    const Seen pot = player.see("Common_Pot.png");
    return player.sees("Plastic_WasteMachin1.png") && pot.lit() && !player.sees("black_img.png");
}

void pourPot(Player& player) {
    player.note("pot");
    player.down(player.see("Common_Pot.png").at);
    player.slide({60, 230}, 4);
    player.note("pot-held");
    // The ring appears only while the pot is held, so it is looked for after the first slide.
    if (const auto ring = player.find("putHint.png")) player.slide(ring->at);
    player.up();
    player.wait(1.1);
    player.note("pouring");
    player.wait(0.7);
    player.note("poured");
}

/// Handles, switches and valves are all worked by tapping where the hand points.
void followHand(Player& player) {
    // Numbers the notes by the sounds heard so far: six turns and two presses give 6 / 3 + 2,
    // "tap4".
    const std::string step =
        "tap" + std::to_string(player.heard("step5_rotate.mp3") / 3 + player.heard("button_pressed.mp3"));
    player.note(step);
    player.tap(player.see("hand.png").at + kFingertip);
    if (!player.sees("Plastic_Waste_Pipe.png")) return;
    player.wait(1.7);
    player.note(step + "-after");
}

void nextMove(Player& player) {
    // The shredder comes first and ends the move if it found something to do.
    if (workShredder(player, "Plastic_Waste_Plastic")) return;
    if (player.seesLit("Next.png")) {
        player.wait(0.5);
        player.note("next");
        player.tap("Next.png");
    } else if (player.sees("hand.png")) {
        followHand(player);
    } else if (player.scene() == "Plastic_Waste_Compose" && seesPotToPour(player)) {
        pourPot(player);
    }
}

const Walkthrough fuel(8, "fuel", nextMove);

}  // namespace
}  // namespace play
