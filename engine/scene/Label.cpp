/*
 * Shows text by rendering it into a texture with the runtime's fonts, anew at each change of text.
 */
#include "scene/Label.h"

#include "runtime/Runtime.h"

namespace engine {
namespace {

std::shared_ptr<Texture> typeset(const std::string& text, const TextStyle& style) {
    return std::make_shared<Texture>(text, Runtime::current().fonts().render(text, style));
}

}  // namespace

// The base is built before the member, so the style is still whole when typeset() reads it.
Label::Label(const std::string& text, TextStyle style) : Sprite(typeset(text, style)), style_(std::move(style)) {
    setColour(style_.colour);
}

void Label::setText(const std::string& text) {
    setTexture(typeset(text, style_));
}

}  // namespace engine
