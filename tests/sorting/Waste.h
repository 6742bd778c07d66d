#pragma once

#include "Player.h"

// The sorting level's thirty pieces, as a player knows them.
namespace play::sorting {

inline constexpr int kPieceCount = 30;
inline constexpr const char* kGreenBin = "sorting_Green_waste.png";
inline constexpr const char* kPlasticBin = "sorting_Plastic_waste.png";
inline constexpr const char* kOrganicBin = "sorting_Organic_waste.png";

/// The stretch of the belt between its two hoods.
inline constexpr Rect kOpenBelt{-110, 340, 1134, 500};

inline std::string pictureOf(int piece) {
    return numbered("Sorting_Wast%d.png", piece);
}

inline const char* binOf(int piece) {
    const char kind = "GPGOGGGGPGOGOPOOOOOPPGGGOOGGPP"[piece - 1];
    return kind == 'G' ? kGreenBin : kind == 'P' ? kPlasticBin : kOrganicBin;
}

/// The piece, if it rides on the belt in full view.
inline std::optional<Seen> onBelt(Player& player, int piece) {
    const Seen riding = player.look(pictureOf(piece)).front();
    return riding.visible && kOpenBelt.contains(riding.box) ? std::optional(riding) : std::nullopt;
}

}  // namespace play::sorting
