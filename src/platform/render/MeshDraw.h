#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderHandles.h"

#include <glm/mat4x4.hpp>

namespace dusk {

// One mesh drawn with one material at a world pose, on one layer (0..31);
// cameras draw the layers in their culling mask.
struct MeshDraw {
    MeshHandle mesh;
    const Material* material = nullptr;
    glm::mat4 world{1.0f};
    int layer = 0;
    bool enabled = true;
};

} // namespace dusk
