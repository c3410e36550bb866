/*
 * Makes OpenGL objects that free themselves, builds framebuffers from them, and describes vertex
 * attributes. The factories pair a generating call with its deleting call, which GlObject runs
 * when it goes. Framebuffer replaces its attachments when the size or sample count changes, and
 * can copy its colour elsewhere or read it back as a Bitmap. These calls change what is bound, so
 * a caller binds its own target before it draws.
 */
#include "platform/gl/gl_objects.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>
#include <vector>

GlObject GlObject::Buffer() { return {glGenBuffers, glDeleteBuffers}; }

GlObject GlObject::VertexArray() { return {glGenVertexArrays, glDeleteVertexArrays}; }

GlObject GlObject::Framebuffer() { return {glGenFramebuffers, glDeleteFramebuffers}; }

GlObject GlObject::Renderbuffer() { return {glGenRenderbuffers, glDeleteRenderbuffers}; }

GlObject GlObject::Texture() {
    GlObject texture(glGenTextures, glDeleteTextures);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default minifying filter reads from mipmaps; the magnifying one is already linear and
    // needs no call.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GlObject GlObject::Program() {
    return {[](int, unsigned* id) { *id = glCreateProgram(); }, [](int, const unsigned* id) { glDeleteProgram(*id); }};
}

void Framebuffer::Resize(glm::ivec2 size, int samples) {
    if (size == _size && samples == _samples) return;
    // Cleared until the end, so that a Resize that throws is not taken for a finished one when the
    // same size is asked for again.
    _size = {0, 0};
    _framebuffer = GlObject::Framebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const auto attach = [&](GLenum attachment, GLenum format) {
        GlObject buffer = GlObject::Renderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        return buffer;
    };
    if (_hasDepth) _depth = attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
    if (samples > 0) {
        _color = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    } else {
        _color = GlObject::Texture();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        if (_nearest) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics device cannot draw {} by {} pixels", size.x, size.y));
    }
    _size = size;
    _samples = samples;
}

void Framebuffer::CopyTo(unsigned framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // ES 3.0 requires equal rectangles when the source is multisampled; the blit then resolves the
    // samples. An enabled scissor would cut the copy.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Framebuffer::Read(int shrink) const {
    std::vector<std::uint8_t> drawn(static_cast<std::size_t>(_size.x) * _size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

    // What is drawn runs from the bottom up and has premultiplied alpha; a bitmap is neither.
    Bitmap picture(_size.x / shrink, _size.y / shrink);
    std::uint8_t* out = picture.bytes.data();
    // The last row is read first, for GL's first row is the bottom one. A side that shrink does
    // not divide loses its remainder: 7 pixels at shrink 2 give 3.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x, out += 4) {
            int sum[4] = {};
            for (int row = y * shrink; row < (y + 1) * shrink; ++row) {
                const std::uint8_t* in = &drawn[(static_cast<std::size_t>(row) * _size.x + x * shrink) * 4];
                for (int i = 0; i < shrink * 4; ++i) sum[i % 4] += in[i];
            }
            if (sum[3] == 0) continue;
            // Dividing by the summed alpha weighs each colour by its cover, so clear pixels do not
            // darken an edge. With shrink 2, two opaque red pixels and two clear ones sum to 510
            // red and 510 alpha: red comes out as 255, alpha as 510 / 4 = 127.
            for (int i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>(std::min(255, sum[i] * 255 / sum[3]));
            out[3] = static_cast<std::uint8_t>(sum[3] / (shrink * shrink));
        }
    }
    return picture;
}

// With a buffer bound, GL takes the offset into it in place of a pointer.
void PointAtFloats(unsigned attribute, int count, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void PointAtColor(unsigned attribute, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // GL_TRUE maps bytes 0 to 255 onto 0 to 1, so 51 arrives as 0.2.
    glVertexAttribPointer(attribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}
