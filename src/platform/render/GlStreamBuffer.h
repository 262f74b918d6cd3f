#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace dusk {

// One vertex attribute of a streamed layout.
struct StreamAttribute {
    GLuint location;
    GLint components;
    GLenum type;
    bool normalised;
    std::size_t offset;
};

// Vertices and indices rewritten every frame (particles, text, the 2-D
// overlay). The GPU buffers only grow, so a steady frame allocates nothing.
class GlStreamBuffer {
public:
    GlStreamBuffer(std::size_t vertexSize, std::initializer_list<StreamAttribute> attributes);
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    // Uploads and leaves the vertex array bound.
    void upload(const void* vertices, std::size_t vertexCount, const std::uint32_t* indices, std::size_t indexCount);

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::size_t vertexSize_;
    std::size_t vertexCapacity_ = 0, indexCapacity_ = 0; // bytes
};

} // namespace dusk
