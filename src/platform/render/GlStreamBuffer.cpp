/*
 * Streams vertices and 32-bit indices into two GL buffers whose layout is recorded once in a
 * vertex array. The constructor records that layout; each upload then overwrites the buffers from
 * offset zero, first enlarging any whose storage is too small. A current GL context is needed from
 * construction to destruction.
 */
#include "platform/render/GlStreamBuffer.h"

#include <algorithm>

namespace dusk {

GlStreamBuffer::GlStreamBuffer(std::size_t vertexSize, std::initializer_list<StreamAttribute> attributes)
    : vertexSize_(vertexSize) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex buffer must be bound before the attribute calls, as each pointer captures it. The
    // index buffer binding is stored in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    for (const StreamAttribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.components, a.type, a.normalised ? GL_TRUE : GL_FALSE,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(a.offset));
    }
    glBindVertexArray(0);
}

GlStreamBuffer::~GlStreamBuffer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void GlStreamBuffer::upload(const void* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                            std::size_t indexCount) {
    glBindVertexArray(vao_);
    std::size_t vbytes = vertexCount * vertexSize_;
    std::size_t ibytes = indexCount * sizeof(std::uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Growth at least doubles: with 1000 bytes held, a need of 1200 allocates max(1200, 2000) =
    // 2000.
    if (vbytes > vertexCapacity_) {
        vertexCapacity_ = std::max(vbytes, vertexCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    }
    if (vbytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices);
    if (ibytes > indexCapacity_) {
        indexCapacity_ = std::max(ibytes, indexCapacity_ * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_), nullptr, GL_STREAM_DRAW);
    }
    if (ibytes > 0) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices);
}

} // namespace dusk
