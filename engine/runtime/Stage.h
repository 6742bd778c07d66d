#pragma once

#include "core/Event.h"
#include "runtime/Transition.h"

namespace engine {

/// Runs a stack of scenes, of which only the top one moves. Changes are made at the end of the frame; from the request
/// of one until it is complete, further ones are ignored. A change without a transition stills the leaving scene at
/// once, and one with a transition keeps both scenes running until it is over.
class Stage {
public:
    explicit Stage(Observer observer) : observer_(std::move(observer)) {}

    /// Releases the running scene and those that it covers.
    void replace(SceneEntry entry, Transition transition);
    void push(SceneEntry entry, Transition transition);
    void pop();

    /// During a transition, the incoming one. Null before the first.
    Scene* scene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
    bool isChanging() const { return request_ || leaving_; }
    /// For the host's own layers. They lie over every scene, outlast it, and come first for input.
    Node& overlay() { return overlay_; }

    /// Advances the running scenes by one frame.
    void advance();
    /// Makes the change that is due, and says whether one was completed.
    bool settle();
    void collectQuads(DrawList& quads) const;

private:
    enum class Change { Replace, Push, Pop };

    struct Request {
        Change change;
        SceneEntry entry{};
        Transition transition{};
    };

    struct Due {
        std::shared_ptr<Task> task;
        bool inScene;  ///< Not the overlay's.
    };

    void request(Request request);
    void begin(const Request& request);
    /// A change without a transition has been asked for and not yet made.
    bool isCutting() const { return request_ && !(request_->transition.seconds > 0); }

    Observer observer_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> retiring_;  ///< Kept until the transition is over.
    Node overlay_;
    std::optional<Request> request_;
    Scene* leaving_ = nullptr;
    Transition transition_;
    double elapsed_ = 0;
    std::vector<std::shared_ptr<Task>> collected_;
    std::vector<Due> due_;
};

}  // namespace engine
