#include "runtime/Stage.h"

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
    for (Scene* running : {leaving_, scene()}) {
        if (running) running->collectTasks(tasks_);
    }
    overlay_.collectTasks(tasks_);
    std::sort(tasks_.begin(), tasks_.end(), [](const auto& a, const auto& b) { return a->serial < b->serial; });
    for (const auto& task : tasks_) task->advance(kFrameSeconds);
    tasks_.clear();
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
