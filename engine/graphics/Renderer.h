#pragma once

#include <memory>
#include <span>
#include <vector>

#include "graphics/Mesh.h"
#include "graphics/Texture.h"
#include "storage/Assets.h"

namespace engine {

/// A rectangle of the surface in pixels, from its bottom left.
struct Viewport {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

/// Draws with OpenGL ES 2 on the current context. A new context needs a new renderer; what the old one made on the GPU
/// went with its context.
class Renderer {
public:
    /// Throws std::runtime_error if the context cannot run our shaders.
    explicit Renderer(Assets& assets);

    /// Puts those of the textures on the GPU that are not there yet, decoding them side by side.
    void load(std::span<Texture* const> textures);

    /// Stretches the area of size `design` over the viewport and leaves the rest of the surface black.
    void draw(const DrawList& quads, Size design, const Viewport& viewport);

    /// Carries out the strokes of a texture that keeps its pixels, and returns those.
    const Image& develop(Texture& canvas);

    /// The last frame, until the surface is shown.
    static Image readScreen(const Viewport& viewport);

private:
    struct Batch {
        const Quad* quad;  ///< The first of a run that shares texture, blend and channels.
        bool blended;
        int firstVertex;
        int endVertex;
    };

    static bool isOpaque(const Quad& quad);
    static Rect hiddenBy(const Quad& quad);
    static DrawList unhidden(const DrawList& quads, const Rect& view);
    void upload(Texture& texture, const Image& pixels, const Rect& part);
    void prepare(const DrawList& quads);
    void paintStrokes(Texture& canvas);
    void gather(std::span<const Quad> quads, const Rect& view);
    void submit(std::span<const Quad> quads, Size design, bool topRowFirst);

    Assets& assets_;
    std::shared_ptr<void> context_;
    int projection_ = -1;
    unsigned canvasFramebuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
