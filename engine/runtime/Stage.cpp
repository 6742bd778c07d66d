#include "runtime/Stage.h"

#include <algorithm>
#include <utility>

namespace engine {

void Stage::replace(SceneEntry entry, Transition transition) {
    request({Change::Replace, std::move(entry), transition});
}

void Stage::push(SceneEntry entry, Transition transition) {
    request({Change::Push, std::move(entry), transition});
}

void Stage::pop() {
    if (scenes_.size() > 1) request({Change::Pop});
}

void Stage::request(Request request) {
    if (!isChanging()) request_ = std::move(request);
}

// The tasks are listed first, so that one started by a callback begins with the next frame wherever its node is.
void Stage::advance() {
    const auto list = [this](Node& node, bool inScene) {
        node.collectTasks(collected_);
        for (auto& task : collected_) due_.push_back({std::move(task), inScene});
        collected_.clear();
    };
    for (Scene* running : {leaving_, scene()}) {
        if (running) list(*running, /*inScene*/ true);
    }
    list(overlay_, /*inScene*/ false);
    std::ranges::sort(due_, {}, [](const Due& due) { return due.task->serial; });
    // A cut asked for by input before the frame, or by a callback within it, stills the scene from the next task on.
    for (const Due& due : due_) {
        if (!due.inScene || !isCutting()) due.task->advance(kFrameSeconds);
    }
    due_.clear();
    elapsed_ += kFrameSeconds;
}

bool Stage::settle() {
    if (!isChanging()) return false;
    if (request_) {
        begin(*request_);
        request_.reset();
    }
    if (leaving_ && !hasReached(elapsed_, transition_.seconds)) return false;
    leaving_ = nullptr;
    retiring_.clear();
    return true;
}

void Stage::begin(const Request& request) {
    leaving_ = scene();
    transition_ = request.transition;
    elapsed_ = 0;
    if (request.change == Change::Pop) {
        retiring_.push_back(std::move(scenes_.back()));
        scenes_.pop_back();
    } else {
        if (request.change == Change::Replace) retiring_ = std::exchange(scenes_, {});
        scenes_.push_back(request.entry());
    }
    observer_({Event::Kind::Scene, scene()->name()});
}

void Stage::collectQuads(DrawList& quads) const {
    if (leaving_) {
        transition_.draw(*leaving_, *scene(), elapsed_ / transition_.seconds, quads);
    } else if (scene()) {
        scene()->collectQuads(quads);
    }
    overlay_.collectQuads(quads);
}

}  // namespace engine
