#pragma once

#include "Globals.h"

namespace game {

/// The tipper that backs up to the far bank, empties its load into the river and drives off.
class DumpTruck : public Sprite {
public:
    static DumpTruck* addTo(Node& parent);
    /// When the waste piece of that number, from 2 to 20, reaches the water. They slide out in three waves.
    static double splashTime(int number) { return number >= 18 ? 0.4 : number >= 9 ? 0.6 : 0.8; }

    DumpTruck();

    void arrive();
    void dump();

private:
    std::vector<Sprite*> load;
    Sprite* front = nullptr;
};

}  // namespace game
