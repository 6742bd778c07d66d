#pragma once

#include "Globals.h"

namespace game {

/// The organic-waste converter, which stands in both scenes. What is drawn between its two bodies is inside it.
struct Converter {
    void build(Node& parent, Point foot, const char* frontPicture, int frontZ);

    Sprite* backBody = nullptr;
    Sprite* frontBody = nullptr;
    Sprite* closedLid = nullptr;
    Sprite* openLid = nullptr;
    Sprite* startButton = nullptr;
};

}  // namespace game
