/*
 * Combines actions into larger ones, which are actions themselves and can be nested. Time passes
 * through them by what advance returns: nothing while an action is busy, or else the seconds it
 * did not need, which Sequence and Repeat give to the next action in the same frame. Chains
 * therefore do not lose part of a frame at each joint. A stop is passed down to the parts that are
 * under way.
 */
#include "action/Composites.h"

#include <algorithm>

namespace engine {
namespace {

class Call : public Step {
public:
    explicit Call(std::function<void()> callback) : callback_(std::move(callback)) {}

    void onActionStart(Node&) override {}

    std::optional<double> advance(Node&, double seconds) override {
        callback_();
        // A call takes no time. If the callback has stopped the action around it, Action::advance
        // discards this value and returns nullopt.
        return seconds;
    }

private:
    std::function<void()> callback_;
};

class Sequence : public Step {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    void onActionStart(Node&) override { current_ = 0; }

    std::optional<double> advance(Node& target, double seconds) override {
        for (; current_ < actions_.size(); ++current_) {
            const std::optional<double> spare = actions_[current_].advance(target, seconds);
            if (!spare) return std::nullopt;
            // If a frame of 0.016 seconds finds 0.010 left in one action, the next gets the other
            // 0.006.
            seconds = *spare;
        }
        return seconds;
    }

    void stop() override {
        // After the last action current_ equals the size, and there is nothing left to stop.
        if (current_ < actions_.size()) actions_[current_].stop();
    }

private:
    std::vector<Action> actions_;
    std::size_t current_ = 0;
};

class Together : public Step {
public:
    explicit Together(std::vector<Action> actions) : actions_(std::move(actions)) {}

    void onActionStart(Node&) override { over_.assign(actions_.size(), false); }

    std::optional<double> advance(Node& target, double seconds) override {
        // The action that ends last decides: spares of 0.010 and 0.004 in one frame leave 0.004.
        double leastSpare = seconds;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            // Advancing a finished action would start it again.
            if (over_[i]) continue;
            if (const std::optional<double> spare = actions_[i].advance(target, seconds)) {
                over_[i] = true;
                leastSpare = std::min(leastSpare, *spare);
            }
        }
        if (std::find(over_.begin(), over_.end(), false) != over_.end()) return std::nullopt;
        return leastSpare;
    }

    void stop() override {
        // Marked before stopping, so that if a callback causes this during advance, the loop there
        // skips the actions it has not reached.
        over_.assign(actions_.size(), true);
        for (Action& action : actions_) action.stop();
    }

private:
    std::vector<Action> actions_;
    std::vector<bool> over_;
};

class Repeat : public Step {
public:
    /// Endless without `times`.
    Repeat(std::optional<int> times, Action action) : action_(std::move(action)), times_(times) {}

    // Restores the full count, so that a repeat inside another repeat works in every round.
    void onActionStart(Node&) override { left_ = times_; }

    std::optional<double> advance(Node& target, double seconds) override {
        // A count of zero or less skips the action and passes all the time on.
        while (!left_ || *left_ > 0) {
            const std::optional<double> spare = action_.advance(target, seconds);
            if (!spare) return std::nullopt;
            // A counted repeat runs out by itself, but an endless one that uses no time would
            // never leave this loop.
            if (left_) {
                --*left_;
            } else if (*spare >= seconds) {
                return std::nullopt;  // An endless round of no length comes once a frame.
            }
            seconds = *spare;
        }
        return seconds;
    }

    void stop() override { action_.stop(); }

private:
    Action action_;
    std::optional<int> times_;
    std::optional<int> left_;
};

}  // namespace

Action wait(double seconds) {
    // A bare TimedStep has an empty update, so it just lets time pass.
    return TimedStep(seconds);
}

Action call(std::function<void()> callback) {
    return Call(std::move(callback));
}

Action sequence(std::vector<Action> actions) {
    return Sequence(std::move(actions));
}

Action together(std::vector<Action> actions) {
    return Together(std::move(actions));
}

Action repeat(int times, Action action) {
    return Repeat(times, std::move(action));
}

Action forever(Action action) {
    return Repeat(std::nullopt, std::move(action));
}

}  // namespace engine
