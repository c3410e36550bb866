#pragma once

#include <cstddef>
#include <utility>

#include "engine/graphics/paint/bitmap.h"

/// Owns one OpenGL object. Its context must be current when it is made and when it goes.
class GlObject {
public:
    static GlObject Buffer();
    static GlObject VertexArray();
    static GlObject Framebuffer();
    static GlObject Renderbuffer();
    /// Left bound, with smooth filtering and clamped edges.
    static GlObject Texture();
    static GlObject Program();

    GlObject() = default;
    GlObject(GlObject&& other) noexcept : _id(std::exchange(other._id, 0)), _release(other._release) {}
    GlObject& operator=(GlObject other) noexcept {
        std::swap(_id, other._id);
        std::swap(_release, other._release);
        return *this;
    }
    ~GlObject() {
        if (_id) _release(1, &_id);
    }

    /// 0 for none.
    operator unsigned() const { return _id; }

private:
    using Release = void (*)(int, const unsigned*);
    GlObject(void (*generate)(int, unsigned*), Release release) : _release(release) { generate(1, &_id); }

    unsigned _id = 0;
    Release _release = nullptr;
};

/// Colour, depth and stencil to draw into. Its colour is a texture, unless it is multisampled.
class Framebuffer {
public:
    enum class Depth { WithStencil, None };
    /// How its picture is read: blended between texels, or the nearest texel alone, for a picture laid pixel for pixel.
    enum class Reading { Smooth, Nearest };

    Framebuffer() = default;
    explicit Framebuffer(Depth depth, Reading reading = Reading::Smooth)
        : _hasDepth(depth != Depth::None), _nearest(reading == Reading::Nearest) {}

    /// Keeps what it has when that fits. Throws when the device cannot make it.
    void Resize(glm::ivec2 size, int samples = 0);
    unsigned Id() const { return _framebuffer; }
    unsigned Texture() const { return _color; }
    glm::ivec2 Size() const { return _size; }
    void CopyTo(unsigned framebuffer) const;
    /// Each pixel is the mean of a square of that side.
    Bitmap Read(int shrink = 1) const;

private:
    bool _hasDepth = true;
    bool _nearest = false;
    GlObject _framebuffer;
    GlObject _color;
    GlObject _depth;
    glm::ivec2 _size{0};
    int _samples = 0;
};

/// Points a vertex attribute at floats, or at a colour of four bytes, in the bound buffer.
void PointAtFloats(unsigned attribute, int count, std::size_t stride, std::size_t offset);
void PointAtColor(unsigned attribute, std::size_t stride, std::size_t offset);
