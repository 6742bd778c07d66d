#pragma once

#include <array>

#include "Globals.h"

namespace game {

/// The belt that runs across the yard. Its two segments chase each other to the right, and each jumps back to the
/// start while it is out of sight.
class Conveyor {
public:
    static constexpr int kSlotsPerSegment = 15;
    /// Gives a piece its true shape on a segment, which is widened like the background.
    static constexpr Scale kPieceScale{1 / kWide.x, 1};

    void build(Node& scene);
    /// Puts a piece, at scale 0, on one of the thirty slots of the two segments.
    Sprite* addPiece(const std::string& picture, int slot);

    /// Runs fast for one round, to spread the load, and then slowly without end.
    void start(double after);
    void stop();

private:
    Sprite* beltA = nullptr;
    Sprite* beltB = nullptr;
    std::array<Sprite*, 17> wheel{};
};

}  // namespace game
