#pragma once

namespace engine {

/// Maps the share of the time that has passed to the share of the way that is done.
using Easing = double (*)(double);

double linear(double t);
/// Overshoots at the end.
double backOut(double t);
/// Overshoots at both ends.
double backInOut(double t);
double bounceInOut(double t);

}  // namespace engine
