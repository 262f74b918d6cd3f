#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace dusk {

// A framebuffer with an RGBA8 colour buffer and, optionally, a depth
// buffer, both multisampled when asked; rebuilt only when the size or the
// sample count changes. Without samples the colour is a texture that later
// passes can read (colourTexture).
class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // False (logged) when the driver cannot complete it.
    bool ensure(glm::ivec2 size, int samples, bool withDepth);
    GLuint id() const { return fbo_; }
    GLuint colourTexture() const { return texture_; }  // 0 when multisampled
    glm::ivec2 size() const { return size_; }

private:
    void release();

    GLuint fbo_ = 0;
    GLuint colour_ = 0;
    GLuint texture_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
    int samples_ = -1;
    bool withDepth_ = false;
};

} // namespace dusk
