#pragma once

#include "platform/render/Image.h"
#include "platform/render/MeshData.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderHandles.h"
#include "platform/render/TextureOptions.h"

#include <epoxy/gl.h>

#include <string_view>
#include <vector>

namespace dusk {

// The meshes and textures on the GPU, addressed by handle. Ids are reused
// after destruction.
class GpuStore {
public:
    GpuStore() = default;
    ~GpuStore();
    GpuStore(const GpuStore&) = delete;
    GpuStore& operator=(const GpuStore&) = delete;

    // An empty handle, with the problem logged under `name`, for bad data.
    MeshHandle createMesh(const MeshData& mesh, std::string_view name);
    void destroyMesh(MeshHandle handle);
    // Binds the mesh's vertex array; its index count, or 0 when the handle is stale.
    GLsizei bindMesh(MeshHandle handle) const;

    TextureHandle createTexture(const Image& image, const TextureOptions& options);
    void destroyTexture(TextureHandle handle);
    // The GL name, or 0 for none or a stale handle.
    GLuint texture(TextureHandle handle) const;

    // Re-applies filtering to every texture after a quality change.
    void applyQuality(const QualitySettings& quality);

private:
    struct Mesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    struct Texture {
        GLuint id = 0;
        TextureOptions options;
    };
    void setFiltering(const Texture& t);

    std::vector<Mesh> meshes_;
    std::vector<Texture> textures_;
    QualitySettings quality_;
    float maxAnisotropy_ = -1.0f; // < 0: not asked yet; 1: not supported
};

} // namespace dusk
