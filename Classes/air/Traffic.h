#pragma once

#include <array>

#include "Globals.h"

namespace game {

/// Eight smoking cars that circle the road until each is tapped, and the bus that takes their place.
class Traffic {
public:
    void build(Layer& scene);

    /// Stops the first moving car under the touch, and says whether there was one.
    bool tryStopCar(Point touch);
    bool isAllStopped() const { return doneCount == std::ssize(cars); }
    /// The cars drive off without smoke, and the bus starts its rounds.
    void makeWayForBus();

private:
    struct Car {
        Sprite* body = nullptr;
        std::array<Sprite*, 2> tyres{};
        Sprite* smoke = nullptr;

        void rollTyres() const;
        void stop() const;
        void driveOff() const;
    };

    static Car buildCar(Layer& scene, int number);
    void buildBus(Layer& scene);

    std::array<Car, 8> cars;
    Sprite* bus = nullptr;
    std::array<Sprite*, 2> busTyres{};
    int doneCount = 0;
};

}  // namespace game
