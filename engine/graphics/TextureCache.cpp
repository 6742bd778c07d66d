/*
 * Hands out one shared texture for each name, measuring the file now and leaving its pixels to the
 * renderer.
 */
#include "graphics/TextureCache.h"

namespace engine {

constexpr Size kStandInSize{96, 96};

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    std::shared_ptr<Texture>& texture = textures_[name];
    if (texture) return texture;

    const std::filesystem::path file = assets_.find(name);
    if (const std::optional<Size> size = measurePng(file)) {
        texture = std::make_shared<Texture>(name, file, *size);
    } else {
        assets_.reportMissing(name);
        texture = std::make_shared<Texture>(name, standIn(kStandInSize));
    }
    return texture;
}

std::vector<Texture*> TextureCache::all() const {
    std::vector<Texture*> textures;
    textures.reserve(textures_.size());
    for (const auto& entry : textures_) textures.push_back(entry.second.get());
    return textures;
}

void TextureCache::releaseUnused() {
    // A count of one means that only the cache still holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
