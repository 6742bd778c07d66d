/*
 * Deletes a texture's handle only while its context lives, and makes plain quads by stretching one
 * white pixel.
 */
#include "graphics/Texture.h"

#include <GLES2/gl2.h>

namespace engine {

Texture::~Texture() {
    if (!context_.expired()) glDeleteTextures(1, &handle_);
}

Quad wash(Size size, Colour colour) {
    return {std::make_shared<Texture>("", Image(1, 1, kWhite)), {{size.width, 0}, {0, size.height}, {}}, colour};
}

}  // namespace engine
