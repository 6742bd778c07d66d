#include "scene/Sprite.h"

#include "runtime/Runtime.h"

namespace engine {

void Sprite::setPicture(const std::string& name) {
    texture_ = Runtime::current().textures().get(name);
}

Quad Sprite::quad(const Transform& toTarget) const {
    const Transform flip{{-1, 0}, {0, 1}, {size().width, 0}};
    Colour tint = colour_;
    tint.alpha = static_cast<std::uint8_t>(opacity());
    return {texture_, mirrored_ ? toTarget * flip : toTarget, tint, blend_};
}

void Sprite::draw(DrawList& quads, const Transform& toTarget) const {
    // One step of opacity changes no pixel visibly, and a full-screen veil is left at that.
    if (opacity() > 1) quads.push_back(quad(toTarget));
}

}  // namespace engine
