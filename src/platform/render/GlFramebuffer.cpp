/*
 * Owns a framebuffer object and its attachments, and rebuilds them when the size, sample count or
 * depth choice changes. The colour lives either in a multisampled renderbuffer or in a texture, so
 * at most one of colour_ and texture_ is non-zero. A rebuild leaves the new framebuffer bound, but
 * a match returns without binding anything, so callers must bind id() themselves.
 */
#include "platform/render/GlFramebuffer.h"

#include "platform/base/Log.h"

#include <string>

namespace dusk {

GlFramebuffer::~GlFramebuffer() { release(); }

void GlFramebuffer::release() {
    if (fbo_ != 0) glDeleteFramebuffers(1, &fbo_);
    if (colour_ != 0) glDeleteRenderbuffers(1, &colour_);
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second release() harmless.
    fbo_ = colour_ = texture_ = depth_ = 0;
    samples_ = -1;
}

bool GlFramebuffer::ensure(glm::ivec2 size, int samples, bool withDepth) {
    // After a failed build size_ and samples_ may still describe a request, so the fbo_ test is
    // what makes the next call try again.
    if (fbo_ != 0 && size == size_ && samples == samples_ && withDepth == withDepth_) return true;
    release();
    size_ = size;
    samples_ = samples;
    withDepth_ = withDepth;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    if (samples > 0) {
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    } else {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // GL's default minifying filter expects mipmaps; this texture has one level and would be
        // incomplete for sampling without this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    if (withDepth) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        // A sample count of 0 allocates ordinary storage here, so the depth buffer matches the
        // colour attachment in both cases.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::error("Renderer: framebuffer " + std::to_string(size.x) + "x" + std::to_string(size.y) + " with " +
                   std::to_string(samples) + " samples is incomplete (status " + std::to_string(status) + ")");
        release();
        return false;
    }
    return true;
}

} // namespace dusk
