#pragma once

#include "graphics/Texture.h"
#include "scene/Node.h"

namespace engine {

/// A picture. It is as large as the picture that it shows now.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture) { setPicture(picture); }
    explicit Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    const std::string& picture() const { return texture_->name(); }
    void setPicture(const std::string& name);
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    Size size() const override { return texture_->size(); }
    Sprite* asSprite() override { return this; }

    /// Flips the picture left to right, but not the children.
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }
    void setColour(Colour colour) { colour_ = colour; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    Texture& texture() const { return *texture_; }
    Quad quad(const Transform& toTarget) const;

private:
    void draw(DrawList& quads, const Transform& toTarget) const override;

    std::shared_ptr<Texture> texture_;
    Colour colour_;
    Blend blend_;
    bool mirrored_ = false;
};

}  // namespace engine
