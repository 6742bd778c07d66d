/*
 * Follows one finger from press to release and hands its events to the layer that was topmost and
 * willing at the press. Moves are only noted, and go out once a frame or just before the release.
 */
#include "runtime/Input.h"

#include <utility>

namespace engine {

void Input::press(Point point) {
    if (std::exchange(down_, true)) return;
    finger_ = point;
    receiver_ = topmost(
        [point](const Layer& layer) { return layer.isTouchEnabled() && layer.wantsTouch(layer.fromScreen(point)); });
    deliver(&Layer::touchBegan);
}

void Input::move(Point point) {
    if (!down_) return;
    finger_ = point;
    moved_ = true;
}

void Input::deliverMove() {
    if (std::exchange(moved_, false)) deliver(&Layer::touchMoved);
}

void Input::release(Point point) {
    if (!std::exchange(down_, false)) return;
    // A waiting move goes out at its own point, before the release point replaces it.
    deliverMove();
    finger_ = point;
    deliver(&Layer::touchEnded);
    dropTouch();
}

void Input::release() {
    release(finger_);
}

void Input::back() {
    if (Layer* layer = topmost(&Layer::isBackKeyEnabled)) layer->backKeyPressed();
}

// The receiver is looked up again each time, since it may have been removed or have turned its touches off.
void Input::deliver(void (Layer::*handler)(Point)) {
    // The remembered pointer is only compared, not followed, so it may point to a layer that no
    // longer exists.
    Layer* layer = topmost([this](const Layer& other) { return &other == receiver_ && other.isTouchEnabled(); });
    if (!layer) return dropTouch();
    (layer->*handler)(layer->fromScreen(finger_));
}

Layer* Input::topmost(const std::function<bool(const Layer&)>& qualifies) const {
    Layer* found = nullptr;
    const auto consider = [&](Node& node) {
        // Later layers replace earlier ones, so the last match wins, and the overlay comes before
        // the scene.
        if (Layer* layer = node.asLayer(); layer && qualifies(*layer)) found = layer;
    };
    if (stage_.scene() && !stage_.isChanging()) stage_.scene()->forEach(consider);
    stage_.overlay().forEach(consider);
    return found;
}

}  // namespace engine
