#pragma once

#include <string>
#include <vector>

#include "action/Action.h"
#include "action/Easing.h"
#include "core/Geometry.h"

// Actions that change a node. Without a time they act at once; each ends exactly on its value.
namespace engine {

Action moveTo(Point position, double seconds = 0, Easing easing = linear);
Action moveBy(Point offset, double seconds);
/// Up and down again, on top of whatever else moves the node.
Action hop(double height, double seconds, int times = 1);
Action jumpTo(Point position, double height, double seconds);
Action jumpBy(Point offset, double height, double seconds);

Action scaleTo(Scale scale, double seconds = 0, Easing easing = linear);
/// The shorter way round.
Action rotateTo(double degrees, double seconds = 0, Easing easing = linear);
Action rotateBy(double degrees, double seconds);
/// Reaches `opacity` no sooner than at its end, since opacity often carries state.
Action fadeTo(int opacity, double seconds = 0);

Action appear();
Action vanish();
Action removeSelf();

// For sprites.
Action mirror(bool mirrored);
Action showPicture(const std::string& name);
/// Leaves the last picture showing.
Action animate(const std::vector<std::string>& pictures, double secondsEach);

/// For progress bars.
Action fillTo(double percent, double seconds);

}  // namespace engine
