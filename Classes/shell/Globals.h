#pragma once

#include "Engine.h"

namespace game {

using namespace engine;

inline constexpr Size kScreen{1024, 768};
inline constexpr Point kCentre = kScreen.centre();

// The wide-screen layout. The design area is stretched over a 16:9 window, so the title and the levels narrow their
// layer to undo that. They then reach `iphone5pos` further out on both sides, and widen their backgrounds to match.
inline constexpr bool isIphone5 = true;
inline constexpr double iphone5pos = isIphone5 ? 170 : 0;
inline constexpr Scale kNarrow{isIphone5 ? 0.75 : 1, 1};
inline constexpr Scale kWide{isIphone5 ? 1.35 : 1, 1};

/// The level map is entered from a level, not from the title.
inline bool isMainScreen;
/// How far the level map was scrolled when it was last tapped.
inline double level_X;
/// The settings panel's switches, true for off.
inline bool SoundOnOff;
inline bool MusicOnOff;

inline constexpr double kMusicVolume = 0.1;

/// Shrinks for a moment, the way every button answers a finger.
inline Action dip(Scale to = 0.8, Scale backTo = 1) {
    return sequence(scaleTo(to, 0.2), scaleTo(backTo, 0.2));
}

/// How every scene answers the back key, before it acts on it.
inline void soundBackKey() {
    stopAllEffects();
    playEffect("tap.mp3");
}

}  // namespace game
