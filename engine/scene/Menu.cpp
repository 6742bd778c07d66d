/*
 * Finds the button under a touch at its beginning and again at its end, so one that is hidden or
 * disabled in between is not reported.
 */
#include "scene/Menu.h"

namespace engine {

Menu::Menu(std::function<void(Button&)> onPress) : onPress_(std::move(onPress)) {
    setTouchEnabled(true);
}

Button* Menu::addButton(const std::string& picture, Point position, const Look& look) {
    // The tree owns the button and this list only points to it, so a button must stay as long as
    // its menu is in use.
    return buttons_.emplace_back(add(std::make_unique<Button>(picture), position, look));
}

void Menu::touchEnded(Point touch) {
    if (pressed_ && buttonAt(touch) == pressed_) onPress_(*pressed_);
}

Button* Menu::buttonAt(Point touch) const {
    // Where buttons overlap, the one added first gets the touch, whatever their z order.
    for (Button* button : buttons_) {
        if (button->isEnabled() && button->isShownWithAncestors() && button->contains(touch)) return button;
    }
    return nullptr;
}

}  // namespace engine
