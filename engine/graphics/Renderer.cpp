/*
 * Puts textures on the GPU and draws lists of quads, to the screen or into other textures. A frame
 * first loads what is missing and carries out pending strokes, then drops what large opaque
 * pictures hide, turns the remaining quads into triangles and joins neighbours of equal state into
 * one draw call. Strokes go through the same last two steps, with the rows the other way up, and
 * the result is copied back to memory. Both kinds of pass share the vertex and batch lists, so
 * textures must be ready before a pass starts to fill them.
 */
#include "graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "graphics/Decoder.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
    uniform vec4 projection;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 at;
    varying vec4 shade;
    void main() {
        at = texel;
        shade = tint;
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    })";

// Half precision cannot address every pixel of a wide picture, and a software renderer is slower with it.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 shade;
    void main() { gl_FragColor = texture2D(picture, at) * shade; })";

enum Attribute : GLuint { kPosition, kTexel, kTint };

/// Of the screen. Cutting what lies behind a smaller picture costs more than filling it.
constexpr double kSmallestCover = 0.1;

/// What is left of the rectangles without `hole`.
std::vector<Rect> around(const Rect& hole, const std::vector<Rect>& rects) {
    constexpr Rect all = kEverywhere;
    // Full-width bands below and above the hole, then the pieces beside it. They do not overlap,
    // so nothing is drawn twice. In a square of 100, a hole from 20 to 60 across and 30 to 70 up
    // leaves 100 by 30 twice, 20 by 40 and 40 by 40.
    const Rect sides[] = {{all.left, all.bottom, all.right, hole.bottom},
                          {all.left, hole.top, all.right, all.top},
                          {all.left, hole.bottom, hole.left, hole.top},
                          {hole.right, hole.bottom, all.right, hole.top}};
    std::vector<Rect> left;
    for (const Rect& rect : rects) {
        for (const Rect& side : sides) {
            if (!rect.common(side).empty()) left.push_back(rect.common(side));
        }
    }
    return left;
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Bound locations take effect at the next link, so this has to come before it. The vertex
    // pointers rely on these numbers.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);
    // A shader that did not compile makes the link fail too, so this one check covers both.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw std::runtime_error("OpenGL ES 2 does not work here");
    return program;
}

GLenum glFactor(Blend::Factor factor) {
    switch (factor) {
        case Blend::Factor::Zero: return GL_ZERO;
        case Blend::Factor::One: return GL_ONE;
        case Blend::Factor::SourceAlpha: return GL_SRC_ALPHA;
        case Blend::Factor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case Blend::Factor::OneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

void writeTo(Channels channels) {
    const GLboolean colour = channels == Channels::All;
    glColorMask(colour, colour, colour, GL_TRUE);
}

}  // namespace

// The shared char stands for the GL context. Textures hold weak references to it, so when the
// renderer is destroyed all that it uploaded counts as gone. The program and the vertex arrays are
// set up once here, and later passes rely on them staying enabled.
Renderer::Renderer(Assets& assets) : assets_(assets), context_(std::make_shared<char>()) {
    const GLuint program = linkProgram();
    glUseProgram(program);
    projection_ = glGetUniformLocation(program, "projection");
    for (const GLuint attribute : {kPosition, kTexel, kTint}) glEnableVertexAttribArray(attribute);
    glGenFramebuffers(1, &canvasFramebuffer_);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

void Renderer::load(std::span<Texture* const> textures) {
    std::vector<Texture*> unread;
    for (Texture* texture : textures) {
        if (!texture->context_.expired()) continue;
        if (texture->file_.empty()) {
            texture->coverage_ = Coverage::of(texture->pixels_);
            upload(*texture, texture->pixels_, Rect::of(texture->size_));
        } else {
            unread.push_back(texture);
        }
    }

    // The largest first, so that no thread is left with a large one at the end.
    const auto area = [](const Texture* texture) { return texture->size_.width * texture->size_.height; };
    std::sort(unread.begin(), unread.end(), [&](const Texture* a, const Texture* b) { return area(a) > area(b); });
    std::vector<PictureFile> files;
    files.reserve(unread.size());
    // A decoded picture names its texture by index, so this list must keep the order of the sorted
    // one.
    for (const Texture* texture : unread) files.push_back({texture->file_, texture->size_});
    decodeAll(files, [&](DecodedPicture picture) {
        Texture& texture = *unread[picture.index];
        if (picture.damaged) assets_.reportMissing(texture.name_);
        texture.coverage_ = std::move(picture.coverage);
        // Only the covered part is on the GPU, and texture coordinates are measured against that
        // part.
        upload(texture, picture.pixels, texture.coverage_.bounds);
    });
}

void Renderer::upload(Texture& texture, const Image& pixels, const Rect& part) {
    glGenTextures(1, &texture.handle_);
    glBindTexture(GL_TEXTURE_2D, texture.handle_);
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // sample as black. OpenGL ES 2 also demands clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.pixels.data());
    texture.uploaded_ = part;
    texture.context_ = context_;
}

void Renderer::prepare(const DrawList& quads) {
    for (const Quad& quad : quads) {
        // Developing a texture may prepare the pictures that its own strokes use, so canvases
        // drawn into canvases are finished from the inside out.
        if (quad.texture->context_.expired() || !quad.texture->strokes.empty()) develop(*quad.texture);
    }
}

const Image& Renderer::develop(Texture& canvas) {
    // Loading comes first, since the strokes are painted over the kept pixels and need a handle to
    // paint into.
    load(std::array{&canvas});
    if (!canvas.strokes.empty()) paintStrokes(canvas);
    return canvas.pixels_;
}

void Renderer::paintStrokes(Texture& canvas) {
    // Taking the list out leaves nothing pending on this canvas, so a nested call does not start
    // on it again.
    const DrawList strokes = std::exchange(canvas.strokes, {});
    // This must come before the framebuffer is bound: a nested canvas uses the same one, sets its
    // own viewport and unbinds the framebuffer when done.
    prepare(strokes);
    Image& pixels = canvas.pixels_;
    glBindFramebuffer(GL_FRAMEBUFFER, canvasFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas.handle_, 0);
    glViewport(0, 0, pixels.width, pixels.height);
    submit(strokes, canvas.size_, /*topRowFirst*/ true);

    // A context can be lost without warning, so the rows that changed are copied back at once.
    if (!vertices_.empty()) {
        const auto [lowest, highest] = std::minmax_element(vertices_.begin(), vertices_.end(),
                                                           [](const Vertex& a, const Vertex& b) { return a.y < b.y; });
        // Heights count from the bottom, rows from the top. In a canvas of height 100, vertices
        // from 20.5 to 40.5 touch rows 59 to 79, so firstRow is 59 and endRow 80. A vertex at the
        // very top would give -1, hence the limit. Whole rows are read, so they fit straight into
        // the image.
        const int firstRow = std::max(pixels.height - static_cast<int>(highest->y) - 1, 0);
        const int endRow = pixels.height - static_cast<int>(lowest->y);
        glReadPixels(0, firstRow, pixels.width, endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE, &pixels.at(0, firstRow));
        // Strokes can change which pixels are opaque or empty, and both culling and triangulation
        // go by the coverage.
        canvas.coverage_ = Coverage::of(pixels);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::draw(const DrawList& quads, Size design, const Viewport& viewport) {
    // Painting strokes changes the framebuffer and the viewport, so it has to be over before the
    // screen's viewport is set.
    prepare(quads);
    glViewport(viewport.left, viewport.bottom, viewport.width, viewport.height);
    // Clearing ignores the viewport, which is what blackens the surface around it.
    glClear(GL_COLOR_BUFFER_BIT);
    submit(unhidden(quads, Rect::of(design)), design, /*topRowFirst*/ false);
}

bool Renderer::isOpaque(const Quad& quad) {
    // For such a quad blending would give the source colour unchanged, so it can be drawn with
    // blending off.
    return quad.texture->coverage_.opaque && quad.tint.alpha == 255 && quad.blend == kBlendOver;
}

Rect Renderer::hiddenBy(const Quad& quad) {
    // At full source alpha, OneMinusSourceAlpha gives what was there a weight of zero, even if the
    // quad only erases. A source factor of OneMinusDestinationAlpha depends on what lies beneath,
    // so that must still be drawn.
    const bool covers = quad.tint.alpha == 255 && quad.blend.destination == Blend::Factor::OneMinusSourceAlpha &&
                        quad.blend.source != Blend::Factor::OneMinusDestinationAlpha;
    // Only an upright rectangle fills its bounds; a slanted one would seem to hide corners that it
    // does not reach.
    if (!covers || !quad.transform.isUpright()) return {};
    return quad.transform.bounds(quad.texture->coverage_.core).common(quad.clip);
}

// From front to back, each quad is cut to the windows that the large opaque pictures before it have left open.
DrawList Renderer::unhidden(const DrawList& quads, const Rect& view) {
    DrawList seen;
    seen.reserve(quads.size());
    std::vector<Rect> windows{view};
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
        const Rect extent = quad->transform.bounds(quad->texture->coverage_.bounds).common(quad->clip);
        // A quad is repeated for each window it shows through, with the clip narrowed to that
        // window. It goes through the windows before it closes any, or it would hide itself.
        for (const Rect& window : windows) {
            if (!window.common(extent).empty()) seen.emplace_back(*quad).clip = window.common(quad->clip);
        }
        const Rect hidden = hiddenBy(*quad).common(view);
        // In a view of 800 by 600 the limit is 48000 square units: a hidden area of 300 by 200
        // cuts the windows, one of 200 by 200 does not.
        if (hidden.area() > view.area() * kSmallestCover) windows = around(hidden, windows);
    }
    // Blending needs the order from back to front again.
    std::reverse(seen.begin(), seen.end());
    return seen;
}

// The batches point into `quads`, so the list has to outlive the drawing that follows.
void Renderer::gather(std::span<const Quad> quads, const Rect& view) {
    vertices_.clear();
    batches_.clear();
    for (const Quad& quad : quads) {
        const int firstVertex = static_cast<int>(vertices_.size());
        triangulate(quad, quad.texture->coverage_, quad.texture->uploaded_, view, vertices_);
        const Batch batch{&quad, !isOpaque(quad), firstVertex, static_cast<int>(vertices_.size())};
        if (batch.endVertex == firstVertex) continue;

        Batch* last = batches_.empty() ? nullptr : &batches_.back();
        // Only direct neighbours are joined, which keeps the drawing order. Skipped quads added no
        // vertices, so the run has no gaps and moving its end is enough.
        if (last && last->blended == batch.blended && last->quad->texture == quad.texture &&
            last->quad->blend == quad.blend && last->quad->channels == quad.channels) {
            last->endVertex = batch.endVertex;
        } else {
            batches_.push_back(batch);
        }
    }
}

void Renderer::submit(std::span<const Quad> quads, Size design, bool topRowFirst) {
    gather(quads, Rect::of(design));
    if (batches_.empty()) return;

    const float up = topRowFirst ? -1 : 1;
    // Maps the design area to -1 to 1. At height 200, a y of 150 becomes 0.5, or -0.5 with the top
    // row first, which puts the picture's top into row 0 of the texture.
    glUniform4f(projection_, static_cast<float>(2 / design.width), static_cast<float>(2 * up / design.height), -1, -up);
    // With no buffer bound, GL reads from these addresses at each draw call, so the vertices must
    // not change or move before the loop ends.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].x);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].u);
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].tint);
    for (const Batch& batch : batches_) {
        const Quad& quad = *batch.quad;
        (batch.blended ? glEnable : glDisable)(GL_BLEND);
        glBlendFunc(glFactor(quad.blend.source), glFactor(quad.blend.destination));
        writeTo(quad.channels);
        glBindTexture(GL_TEXTURE_2D, quad.texture->handle_);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.endVertex - batch.firstVertex);
    }
    // The mask also governs glClear, so a mask left at alpha only would keep the next frame from
    // clearing its colours.
    writeTo(Channels::All);
}

Image Renderer::readScreen(const Viewport& viewport) {
    Image image(viewport.width, viewport.height);
    glReadPixels(viewport.left, viewport.bottom, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // GL delivers the bottom row first, while an image starts at the top. Of five rows, 0 and 4
    // and then 1 and 3 change places, and row 2 stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width, &image.at(0, bottom));
    }
    // Blending leaves varying alpha on the surface, which would make the picture partly
    // transparent.
    for (Colour& pixel : image.pixels) pixel.alpha = 255;
    return image;
}

}  // namespace engine
