/*
 * Keeps GL meshes and textures in two vectors and hands out handles whose id is the slot index
 * plus one, so id 0 means none. A slot is free while its GL name is 0; creation takes the first
 * free slot or appends one, and destruction resets the slot in place, so other ids keep their
 * meaning. Drop a handle once its object is destroyed, as its id may later name a new one. Texture
 * filters depend on the stored quality settings, so a change of those revisits the live textures.
 */
#include "platform/render/GpuStore.h"

#include "platform/base/Log.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <string>

namespace dusk {

namespace {

// Interleaved layout as uploaded. createMesh takes its stride and attribute offsets from here, so
// a new member needs its own attribute call there.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Returns a one-based id: a free slot at index 2 gives 3, and so does appending to two occupied
// slots. Appending can move the elements, so take references into the vector only after this call.
template <typename T>
std::uint32_t freeSlot(std::vector<T>& slots, auto isFree) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (isFree(slots[i])) return static_cast<std::uint32_t>(i + 1);
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size());
}

} // namespace

GpuStore::~GpuStore() {
    for (Mesh& m : meshes_) {
        if (m.vao == 0) continue;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (Texture& t : textures_) {
        if (t.id != 0) glDeleteTextures(1, &t.id);
    }
}

MeshHandle GpuStore::createMesh(const MeshData& mesh, std::string_view name) {
    // Passing this check guarantees normals and uvs as long as the positions, which the
    // interleaving loop below relies on.
    std::string problem = mesh.validate();
    if (!problem.empty()) {
        Log::error("Renderer: mesh '" + std::string(name) + "' is malformed: " + problem);
        return {};
    }
    std::vector<MeshVertex> vertices(mesh.vertexCount());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {mesh.positions[i], mesh.normals[i], mesh.uvs[i]};

    std::uint32_t id = freeSlot(meshes_, [](const Mesh& m) { return m.vao == 0; });
    Mesh& m = meshes_[id - 1];
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    // Bound while the vertex array is bound, the index buffer becomes part of it, so bindMesh has
    // just one object to bind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(mesh.indices.size());

    MeshHandle handle;
    handle.id = id;
    handle.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    handle.bounds = mesh.bounds();
    return handle;
}

void GpuStore::destroyMesh(MeshHandle handle) {
    if (handle.id == 0 || handle.id > meshes_.size()) return;
    Mesh& m = meshes_[handle.id - 1];
    if (m.vao == 0) return;
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    // Zeroing the slot marks it free for reuse and makes a second destroy with the same handle
    // return early.
    m = {};
}

GLsizei GpuStore::bindMesh(MeshHandle handle) const {
    if (handle.id == 0 || handle.id > meshes_.size()) return 0;
    const Mesh& m = meshes_[handle.id - 1];
    if (m.vao == 0) return 0;
    glBindVertexArray(m.vao);
    return m.indexCount;
}

TextureHandle GpuStore::createTexture(const Image& image, const TextureOptions& options) {
    if (image.empty() || (image.channels != 1 && image.channels != 4)) {
        Log::error("Renderer: texture of " + std::to_string(image.width) + "x" + std::to_string(image.height) + "x" +
                   std::to_string(image.channels) + " is not a 1- or 4-channel picture");
        return {};
    }
    std::uint32_t id = freeSlot(textures_, [](const Texture& t) { return t.id == 0; });
    Texture& t = textures_[id - 1];
    t.options = options;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Rows are tightly packed, while GL by default expects each to start on a 4-byte boundary: a
    // one-channel image 5 pixels wide would be read as 8 bytes per row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (image.channels == 1) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.width, image.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    } else {
        // The srgb option counts only for four channels; one-channel images are stored as linear
        // GL_R8 whatever it says.
        glTexImage2D(GL_TEXTURE_2D, 0, options.srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels.data());
    }
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    setFiltering(t);
    return TextureHandle{id};
}

void GpuStore::destroyTexture(TextureHandle handle) {
    if (handle.id == 0 || handle.id > textures_.size()) return;
    Texture& t = textures_[handle.id - 1];
    if (t.id != 0) glDeleteTextures(1, &t.id);
    t = {};
}

GLuint GpuStore::texture(TextureHandle handle) const {
    if (handle.id == 0 || handle.id > textures_.size()) return 0;
    return textures_[handle.id - 1].id;
}

void GpuStore::applyQuality(const QualitySettings& quality) {
    quality_ = quality;
    for (const Texture& t : textures_) {
        if (t.id == 0) continue;
        glBindTexture(GL_TEXTURE_2D, t.id);
        setFiltering(t);
    }
}

// Acts on whichever texture is bound to GL_TEXTURE_2D, so callers must bind t's texture first.
void GpuStore::setFiltering(const Texture& t) {
    const TextureOptions& o = t.options;
    GLint mag = o.smooth ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    // A mipmap filter on a texture without mip levels would make it incomplete, so these are
    // chosen only when the option is set. Magnification has no mipmap filters, so trilinear
    // changes min alone.
    if (o.mipmaps) {
        min = !o.smooth ? GL_NEAREST_MIPMAP_NEAREST
            : quality_.trilinearFiltering ? GL_LINEAR_MIPMAP_LINEAR
                                          : GL_LINEAR_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    // Asked once, at the first texture, when a context must be current. The value becomes 1 before
    // the extension check, so without support it stays 1 and the step below is skipped.
    if (maxAnisotropy_ < 0.0f) {
        maxAnisotropy_ = 1.0f;
        if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
            epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
    }
    // With a driver maximum of 16, a setting of 32 becomes 16 and a setting of 0 becomes 1, which
    // is plain filtering.
    if (maxAnisotropy_ > 1.0f && o.mipmaps)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::clamp(quality_.anisotropy, 1.0f, maxAnisotropy_));
}

} // namespace dusk
