/*
 * Makes the actions that change a node's place, scale, rotation, opacity or picture. Most rest on
 * Tween: when it starts, begin reads the node and returns a function, which TimedStep then drives
 * with progress up to exactly 1. Because the node is read at the start and not when the action is
 * built, an action can wait in a sequence or be repeated and still set out from the node's current
 * state. Jumps and picture series are composed from these with together, repeat and sequence.
 */
#include "action/Actions.h"

#include <cmath>
#include <utility>

#include "action/Composites.h"
#include "runtime/Runtime.h"
#include "scene/ProgressBar.h"

namespace engine {
namespace {

/// `begin` looks at the node as the action starts and returns the function that changes it as time goes by.
template <typename Begin>
class Tween : public TimedStep {
public:
    Tween(double seconds, Easing easing, Begin begin) : TimedStep(seconds), easing_(easing), begin_(std::move(begin)) {}

    void onActionStart(Node& target) override {
        TimedStep::onActionStart(target);
        // Replaces the function of an earlier run, so a repeated tween reads the node afresh each
        // time. Closures with captures cannot be assigned, which is why this is an emplace.
        change_.emplace(begin_(target));
    }

private:
    // The easing is bypassed at the end, so its rounding cannot keep the node off the final value.
    void update(Node&, double progress) override { (*change_)(progress == 1 ? 1 : easing_(progress)); }

    Easing easing_;
    Begin begin_;
    std::optional<std::invoke_result_t<Begin, Node&>> change_;
};

template <typename Change>
Action instantly(Change change) {
    // With a duration of 0 the change comes in the first advance and all the time is left over, so
    // the next action of a sequence starts in the same frame.
    return Tween(0, linear, [change](Node& node) { return [change, &node](double) { change(node); }; });
}

}  // namespace

Action moveTo(Point position, double seconds, Easing easing) {
    return Tween(seconds, easing, [to = position](Node& node) {
        return [&node, from = node.position(), to](double t) {
            node.place({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
        };
    });
}

Action moveBy(Point offset, double seconds) {
    return Tween(seconds, linear, [offset](Node& node) {
        // Shifts by the progress since the last frame only, so it adds up with other movements.
        // For an offset of 100, progress of 0.25 and then 0.5 gives two shifts of 25.
        return [&node, offset, done = 0.0](double t) mutable { node.shift(offset * (t - std::exchange(done, t))); };
    });
}

Action hop(double height, double seconds, int times) {
    return repeat(times, Tween(seconds / times, linear, [height](Node& node) {
                      return [&node, height, lift = 0.0, placings = node.placings()](double t) mutable {
                          // Whoever has placed the node since the last frame has put it back on the ground.
                          if (std::exchange(placings, node.placings()) != node.placings()) lift = 0;
                          // A parabola that is 0 at both ends and reaches height at t = 0.5. With
                          // a height of 20, t = 0.25 gives 15.
                          const double wanted = 4 * height * t * (1 - t);
                          node.shift({0, wanted - std::exchange(lift, wanted)});
                      };
                  }));
}

Action jumpTo(Point position, double height, double seconds) {
    // moveTo must come first: it places the node anew each frame, and hop then adds the full lift.
    // The other way round, the placing would wipe out the lift.
    return together(moveTo(position, seconds), hop(height, seconds));
}

Action jumpBy(Point offset, double height, double seconds) {
    return together(moveBy(offset, seconds), hop(height, seconds));
}

Action scaleTo(Scale scale, double seconds, Easing easing) {
    return Tween(seconds, easing, [to = scale](Node& node) {
        return [&node, from = node.scale(), to](double t) {
            node.setScale({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
        };
    });
}

Action rotateTo(double degrees, double seconds, Easing easing) {
    return Tween(seconds, easing, [to = degrees](Node& node) {
        // Shifts the start by whole turns to within 180 degrees of the goal. From 10 to 350 the
        // remainder of 340 is -20, so the turn runs from 370 down to 350.
        const double from = to - std::remainder(to - node.rotation(), 360);
        return [&node, from, to](double t) { node.setRotation(std::lerp(from, to, t)); };
    });
}

Action rotateBy(double degrees, double seconds) {
    return Tween(seconds, linear, [degrees](Node& node) {
        // Drops whole turns, so the angle does not grow without limit when the action is repeated
        // endlessly.
        const double from = std::fmod(node.rotation(), 360);
        return [&node, from, degrees](double t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(int opacity, double seconds) {
    return Tween(seconds, linear, [to = opacity](Node& node) {
        // The cast cuts toward zero: from 0 to 255, progress of 0.999 still gives 254.
        return
            [&node, from = node.opacity(), to](double t) { node.setOpacity(from + static_cast<int>((to - from) * t)); };
    });
}

Action appear() {
    return instantly([](Node& node) { node.show(); });
}

Action vanish() {
    return instantly([](Node& node) { node.hide(); });
}

Action removeSelf() {
    return instantly([](Node& node) { node.remove(); });
}

Action mirror(bool mirrored) {
    // The cast throws std::bad_cast if the node is not a Sprite.
    return instantly([mirrored](Node& node) { dynamic_cast<Sprite&>(node).setMirrored(mirrored); });
}

Action showPicture(const std::string& name) {
    // The texture is fetched when the action is built, so a Runtime must be current by then.
    return instantly([texture = Runtime::current().textures().get(name)](Node& node) {
        dynamic_cast<Sprite&>(node).setTexture(texture);
    });
}

Action animate(const std::vector<std::string>& pictures, double secondsEach) {
    std::vector<Action> steps;
    for (const std::string& name : pictures) {
        steps.push_back(showPicture(name));
        // The last picture gets its time too: four pictures at 0.1 seconds make 0.4.
        steps.push_back(wait(secondsEach));
    }
    return sequence(std::move(steps));
}

Action fillTo(double percent, double seconds) {
    return Tween(seconds, linear, [to = percent](Node& node) {
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [&bar, from = bar.percent(), to](double t) { bar.setPercent(std::lerp(from, to, t)); };
    });
}

}  // namespace engine
