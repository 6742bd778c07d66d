#pragma once

#include <array>

#include "BaggingLine.h"

namespace game {

/// The pellets that drop, two at a time, from the bagging line's hopper into the bag.
class PelletFlow : public HopperFlow {
public:
    PelletFlow();

    void open() override;
    void bagIsFull() override;

private:
    std::array<Sprite*, 50> bagPellet{};
};

}  // namespace game
