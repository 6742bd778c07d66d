/*
 * Holds the places, picture names and tools of the classroom, with small helpers that build
 * numbered names and find where the pointing hand points.
 */
#pragma once

#include <numbers>

#include "Walkthrough.h"

// What the classroom's walkthrough and its tests both know about the room.
namespace play::classroom {

inline constexpr Point kBin{74, 444};
inline constexpr Point kToyBox{713, 391};
inline constexpr const char* kSparkle = "object_tap_sparkle.mp3";
inline constexpr const char* kToys[] = {"classroom_toy_Football.png", "classroom_toy_Hanoi_tower.png",
                                        "classroom_toy_Latoo.png"};

struct Tool {
    const char* name;
    const char* thumb;
    const char* inUse;
    // With the mop's {20, 140}, a spot at (400, 300) is cleaned with the finger at (420, 440).
    Point handle{};  ///< From the end that cleans to the finger.
};

inline constexpr Tool kBrush{"web-brush", "classroom_Spider_web_tool_thumb.png", "classroom_Spider_web-tool_Use.png"};
inline constexpr Tool kTowel{"towel", "classroom_Towel_thumb.png", "classroom_Towe_Use.png"};
inline constexpr Tool kMop{"mop", "classroom_Mop_thumb.png", "classroom_Mop_Use.png", {20, 140}};
inline constexpr Tool kVacuum{"vacuum", "classroom_Hand_vacuum_thumb.png", "classroom_Hand_vacuum_Use.png", {80, 20}};
inline constexpr Tool kDuster{"duster", "classroom_Duster_thomb.png", "classroom_Duster_Use.png"};
// The walkthrough takes the first lit tool in this order.
inline constexpr Tool kTools[] = {kBrush, kTowel, kMop, kVacuum, kDuster};

inline std::string glassThumb(int n) {
    return numbered("classroom_puzul_glass_thumb%d.png", n);
}

inline std::string glassShadow(int n) {
    return numbered("classroom_puzul_glass_Shadow%d.png", n);
}

inline Point fingertip(Player& player) {
    const Seen hand = player.see("hand.png");
    // The finger is 40 from the hand's position and turns clockwise with it: at rotation 0 it is
    // 40 above, at 90 it is 40 to the right. The hand must be on the screen.
    const double angle = hand.rotation * std::numbers::pi / 180;
    return hand.at + Point{std::sin(angle), std::cos(angle)} * 40;
}

}  // namespace play::classroom
