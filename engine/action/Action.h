#pragma once

#include <concepts>
#include <memory>
#include <optional>

namespace engine {

class Node;

/// The game advances by this much a frame, whatever the display does.
inline constexpr double kFrameSeconds = 1.0 / 60;

/// Whether a time summed from frames has come to `due`, rounding errors aside.
constexpr bool hasReached(double time, double due) {
    return time >= due - 1e-9;
}

/// The working of one kind of action. A step can be started again after it has stopped.
class Step {
public:
    virtual ~Step() = default;

    virtual void onActionStart(Node& target) = 0;
    /// Once the step is over, returns the part of `seconds` that it did not need.
    virtual std::optional<double> advance(Node& target, double seconds) = 0;
    /// Comes once for each start: at the step's end, or when it is cut short.
    virtual void stop() {}
};

/// A step that takes a set time.
class TimedStep : public Step {
public:
    explicit TimedStep(double seconds) : duration_(seconds) {}

    void onActionStart(Node&) override { elapsed_ = 0; }
    std::optional<double> advance(Node& target, double seconds) final;

private:
    /// `progress` runs from 0 and ends on exactly 1.
    virtual void update(Node&, double /*progress*/) {}

    double duration_;
    double elapsed_ = 0;
};

/// Something for a node to do over time. Actions are values: a copy runs independently of its original.
class Action {
public:
    template <std::derived_from<Step> Kind>
    Action(Kind step)
        : step_(std::make_unique<Kind>(std::move(step))), copy_([](const Step& original) -> std::unique_ptr<Step> {
              return std::make_unique<Kind>(static_cast<const Kind&>(original));
          }) {}

    Action(const Action& other) : step_(other.copy_(*other.step_)), copy_(other.copy_) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action&&) noexcept = default;

    /// Starts the action unless it is under way. Once it is over, returns the time that it did not need.
    std::optional<double> advance(Node& target, double seconds);
    /// Stops whatever part has started. A callback inside the action may call this.
    void stop();

private:
    std::unique_ptr<Step> step_;
    std::unique_ptr<Step> (*copy_)(const Step&);
    bool underWay_ = false;
};

}  // namespace engine
