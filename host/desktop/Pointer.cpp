#include "Pointer.h"

#include "Letterbox.h"

namespace host {

using namespace engine;

namespace {

/// A press that stays within this many pixels has not moved. No child holds still, and the map wants an exact tap.
constexpr double kWobble = 10;

Point middleOfPixel(int x, int y) {
    return {x + 0.5, y + 0.5};
}

}  // namespace

void Pointer::press(const SDL_MouseButtonEvent& event) {
    if (touch_ || event.button != SDL_BUTTON_LEFT) return;
    const Point start = middleOfPixel(event.x, event.y);
    const bool onBar = !Rect::of(runtime_.designSize()).contains(toDesign(start));
    if (onBar) return;
    touch_ = Touch{event.which, start};
    runtime_.touchDown(toDesign(start));
}

void Pointer::move(const SDL_MouseMotionEvent& event) {
    if (!touch_ || touch_->device != event.which) return;
    const Point point = middleOfPixel(event.x, event.y);
    if (distance(point, touch_->start) > kWobble) touch_->dragging = true;
    if (touch_->dragging) runtime_.touchMove(toDesign(point));
}

// SDL reports a move to wherever a button is released, so the game's finger is already where it should be.
void Pointer::release(const SDL_MouseButtonEvent& event) {
    if (touch_ && touch_->device == event.which && event.button == SDL_BUTTON_LEFT) lift();
}

void Pointer::lift() {
    touch_.reset();
    runtime_.endTouch();
}

// Not by the runtime's viewport: on a dense display the window's units are not the surface's pixels.
Point Pointer::toDesign(Point inWindow) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Viewport area = letterbox(width, height);
    const Size design = runtime_.designSize();
    return {(inWindow.x - area.left) * design.width / area.width,
            (height - inWindow.y - area.bottom) * design.height / area.height};
}

}  // namespace host
