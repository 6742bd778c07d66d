#include "action/Easing.h"

namespace engine {
namespace {

/// Draws back by a tenth of the way.
constexpr double kOvershoot = 1.70158;

double backIn(double t, double overshoot) {
    return t * t * (t + overshoot * (t - 1));
}

/// A ball that is dropped at 0 and bounces three times, each time to a quarter of the height.
double bounceOut(double t) {
    double fromApex = t * 2.75;
    double halfFlight = 1;
    while (fromApex > halfFlight && halfFlight > 0.125) {
        fromApex -= 1.5 * halfFlight;
        halfFlight /= 2;
    }
    return 1 - halfFlight * halfFlight + fromApex * fromApex;
}

template <typename EaseIn>
double inAndOut(double t, EaseIn easeIn) {
    return t < 0.5 ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace

double linear(double t) {
    return t;
}

double backOut(double t) {
    return 1 - backIn(1 - t, kOvershoot);
}

double backInOut(double t) {
    return inAndOut(t, [](double half) { return backIn(half, 1.525 * kOvershoot); });
}

double bounceInOut(double t) {
    return inAndOut(t, [](double half) { return 1 - bounceOut(1 - half); });
}

}  // namespace engine
