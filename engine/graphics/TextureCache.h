#pragma once

#include <map>
#include <vector>

#include "graphics/Texture.h"
#include "storage/Assets.h"

namespace engine {

/// The pictures in use, each loaded once.
class TextureCache {
public:
    explicit TextureCache(Assets& assets) : assets_(assets) {}

    /// A stand-in if the file is missing or damaged. The pixels are not read until the next frame is drawn.
    std::shared_ptr<Texture> get(const std::string& name);

    std::vector<Texture*> all() const;
    void releaseUnused();

private:
    Assets& assets_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
