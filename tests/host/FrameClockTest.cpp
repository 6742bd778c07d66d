/*
 * Feeds invented times to a FrameClock and counts the steps it hands out, so the tests wait for no
 * real display.
 */
#include <gtest/gtest.h>

#include "FrameClock.h"

namespace host {
namespace {

using Time = FrameClock::Time;

TEST(FrameClock, GivesSixtyStepsASecondAtAnyRate) {
    for (const int rate : {24, 50, 60, 75, 144}) {
        FrameClock clock;
        clock.takeSteps(Time(1000));
        int steps = 0;
        // Each time is a product, not a running sum, so rounding cannot pile up over the 100
        // seconds.
        for (int frame = 1; frame <= 100 * rate; ++frame) steps += clock.takeSteps(Time(1000 + 1.0 * frame / rate));
        EXPECT_EQ(steps, 6000) << rate << " Hz";
    }
}

TEST(FrameClock, DoesNotStutterWhenFramesComeALittleEarlyOrLate) {
    FrameClock clock;
    for (int frame = 0; frame < 100; ++frame) {
        // The gaps between frames alternate between about 12.7 and 20.7 ms.
        EXPECT_EQ(clock.takeSteps(Time(frame / 60.0 + (frame % 2 == 0 ? 0.002 : -0.002))), 1) << frame;
    }
}

TEST(FrameClock, DropsMostOfALongStall) {
    FrameClock clock;
    clock.takeSteps(Time(0));
    EXPECT_EQ(clock.takeSteps(Time(30)), FrameClock::kMostSteps);
    // The clock starts afresh from the end of the stall, so the dropped steps are not made up
    // later.
    EXPECT_NEAR(clock.nextStep().count(), 30 + 1 / 60.0, 1e-6);
    EXPECT_EQ(clock.takeSteps(clock.nextStep()), 1);
}

}  // namespace
}  // namespace host
