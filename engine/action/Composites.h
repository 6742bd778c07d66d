#pragma once

#include <functional>
#include <vector>

#include "action/Action.h"

// Actions that arrange other actions.
namespace engine {

Action wait(double seconds);

/// The callback may stop or start actions, remove its own node or change the scene.
Action call(std::function<void()> callback);

template <typename Owner>
Action call(Owner* owner, void (Owner::*method)()) {
    return call([owner, method] { (owner->*method)(); });
}

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);

template <typename... Actions>
std::vector<Action> listOf(Actions&&... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.emplace_back(std::forward<Actions>(actions)), ...);
    return list;
}

/// One after the other, each taking over the time that the last did not need.
template <typename... More>
Action sequence(Action first, More&&... more) {
    if constexpr (sizeof...(more) == 0) {
        return first;
    } else {
        return sequence(listOf(std::move(first), std::forward<More>(more)...));
    }
}

/// Side by side, until the longest is over.
template <typename... More>
Action together(Action first, More&&... more) {
    return together(listOf(std::move(first), std::forward<More>(more)...));
}

template <typename... More>
Action repeat(int times, Action first, Action second, More&&... more) {
    return repeat(times, sequence(std::move(first), std::move(second), std::forward<More>(more)...));
}

template <typename... More>
Action forever(Action first, Action second, More&&... more) {
    return forever(sequence(std::move(first), std::move(second), std::forward<More>(more)...));
}

}  // namespace engine
