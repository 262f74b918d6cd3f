#pragma once

#include "platform/render/Aabb.h"

#include <cstdint>

namespace dusk {

// Handles to GPU resources owned by the Renderer; id 0 is "none".
struct TextureHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TextureHandle&) const = default;
};

// A mesh handle carries what culling needs, so draw lists can be built and
// tested without asking the GPU side.
struct MeshHandle {
    std::uint32_t id = 0;
    std::uint32_t indexCount = 0;
    Aabb bounds; // in the mesh's own space
    explicit operator bool() const { return id != 0; }
};

} // namespace dusk
