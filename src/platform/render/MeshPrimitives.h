#pragma once

#include "platform/render/MeshData.h"

#include <glm/mat4x4.hpp>

namespace dusk {

// Primitive shapes centred on the origin (y up). Texture coordinates are in
// metres along the surface, so a material's tiling reads the same on a wall
// and on a small prop.
MeshData makeBox(const glm::vec3& size);
MeshData makePlane(const glm::vec2& size); // in the xz plane, facing +y
MeshData makeCylinder(float radius, float height, int segments = 24);
MeshData makeSphere(float radius, int segments = 24, int rings = 16);
// `height` is the whole length, caps included (at least 2 * radius).
MeshData makeCapsule(float radius, float height, int segments = 24, int rings = 8);

// A copy moved by `m` (normals by its inverse transpose), to build props from parts.
MeshData transformedMesh(const MeshData& mesh, const glm::mat4& m);

} // namespace dusk
