#pragma once

#include "scene/Layer.h"
#include "scene/Sprite.h"

namespace engine {

class Button : public Sprite {
public:
    using Sprite::Sprite;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

/// Takes the touches that begin on one of its shown, enabled buttons, and reports those that end on the same one.
class Menu : public Layer {
public:
    explicit Menu(std::function<void(Button&)> onPress);

    Button* addButton(const std::string& picture, Point position, const Look& look = {});

private:
    bool wantsTouch(Point touch) const override { return buttonAt(touch) != nullptr; }
    void touchBegan(Point touch) override { pressed_ = buttonAt(touch); }
    void touchEnded(Point touch) override;
    Button* buttonAt(Point touch) const;

    std::function<void(Button&)> onPress_;
    std::vector<Button*> buttons_;
    Button* pressed_ = nullptr;
};

}  // namespace engine
