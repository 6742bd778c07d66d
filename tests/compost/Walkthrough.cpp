/*
 * Chooses one move at a time for the compost level by looking at what is on the screen. A lit
 * Next.png comes first, then the scene or the pot tells whether to work the converter, cure or
 * bag. Since no progress is kept here, play can be taken up from wherever a test has left the
 * level. The notes name the moments along the way.
 */
#include "Walkthrough.h"

#include "BaggingMoves.h"

namespace play {
namespace {

/// Takes a tool from the tray to its ring.
void bring(Player& player, const std::string& thumb, const std::string& tool) {
    player.note(tool + "-offered");
    player.down(player.see(thumb).centre());
    // Without a ring the tool is just pressed and let go. Otherwise it passes a point 300 to the
    // right first, so that it is seen held before it drops.
    if (const auto ring = player.find("putHint.png")) {
        player.slide(ring->at + Point{300, 0});
        player.note(tool + "-held");
        player.slide(ring->at);
    }
    player.up();
    player.wait(1.45);
    player.note(tool + "-used");
}

/// Taps where the hand points, and watches for a while.
void followHand(Player& player, const std::string& control, double seconds) {
    const Seen hand = player.see("hand.png");
    player.note(control);
    // The hand's picture lies beside the control: an upright hand means 40 above it, a turned one
    // 40 to its left.
    player.tap(hand.at + (hand.rotation == 0 ? Point{0, 40} : Point{-40, 0}));
    player.wait(seconds);
    player.note(control + "-tapped");
}

void workConverter(Player& player) {
    const char* const tools[] = {"key", "soil", "water", "waste"};
    for (int n = 1; n <= std::ssize(tools); ++n) {
        const std::string thumb = numbered("organic_Tool_Thumb%d.png", n);
        // One move per call: the first lit thumb is used, and if nothing is lit the function does
        // nothing.
        if (player.seesLit(thumb)) return bring(player, thumb, tools[n - 1]);
    }
    if (player.seesLit("organic_Set_Key2.png")) return followHand(player, "lock", 0.35);
    if (player.seesLit("organic_MachinButton_off.png")) return followHand(player, "start", 1);
    if (player.seesLit("organic_Machine_Door_side1.png")) return followHand(player, "door", 0.6);
}

void cure(Player& player) {
    // followHand reads the hand's place, so a control that is lit before its hand appears has to
    // wait.
    if (!player.sees("hand.png")) return;
    if (player.seesLit("Motter_Off.png")) return followHand(player, "motor", 6.45);
    if (player.seesLit("organic_Stove_Off.png")) return followHand(player, "stove", 1);
    if (player.seesLit("Pipe_Handle_Off.png")) return followHand(player, "steam", 2.9);
}

void pressNext(Player& player) {
    player.wait(0.6);
    player.note(player.scene() + "-done");
    if (player.seesLit("Next.png")) player.tap("Next.png");
    player.wait(1.1);
    // After the change of scene, the weight counter tells the bagging line from the curing.
    player.note(player.sees("organic_weight_Counter.png") ? "to-bagging" : "to-curing");
}

void nextMove(Player& player) {
    if (player.seesLit("Next.png")) {
        pressNext(player);
    } else if (player.scene() == "Organic_Compost1") {
        workConverter(player);
    } else if (player.sees("organic_Pot_Front.png")) {
        cure(player);
    } else {
        moveAtBaggingLine(player, "organic_packetFront.png");
    }
}

// Ties these moves to level 6, under which the tests look the walkthrough up.
const Walkthrough compost(6, "compost", nextMove);

}  // namespace
}  // namespace play
