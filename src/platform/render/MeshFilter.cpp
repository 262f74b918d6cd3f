/*
 * Turns the shape fields into triangles on request: primitives come from the make functions,
 * custom data is copied and checked. Of the results only the bounds are kept here, tied to a
 * revision counter. setMesh raises that counter itself, while code that writes the fields directly
 * has to call markChanged, or the old bounds stay in use.
 */
#include "platform/render/MeshFilter.h"

#include "platform/base/Log.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace dusk {

void MeshFilter::describe(TypeBuilder<MeshFilter>& t) {
    t.field("shape", &MeshFilter::shape)
        .field("size", &MeshFilter::size)
        .field("vertices", &MeshFilter::vertices)
        .field("normals", &MeshFilter::normals)
        .field("uvs", &MeshFilter::uvs)
        .field("indices", &MeshFilter::indices);
}

// Checks custom data early just to log the problem; meshData later drops the same message and
// returns an empty mesh.
void MeshFilter::awake() {
    if (shape != MeshShape::Custom) return;
    std::string problem;
    customMesh(problem);
    if (!problem.empty()) Log::error("MeshFilter: " + transform().path() + ": custom mesh: " + problem);
}

MeshData MeshFilter::customMesh(std::string& problem) const {
    MeshData m;
    m.positions = vertices;
    m.normals = normals;
    m.uvs = uvs;
    // One zero uv per vertex keeps the attribute counts equal for validate. A list of the wrong
    // length is left alone.
    if (m.uvs.empty()) m.uvs.resize(m.positions.size(), glm::vec2(0.0f));
    for (int i : indices) {
        // Tested before the cast, which would turn -1 into 4294967295.
        if (i < 0) {
            problem = "negative index " + std::to_string(i);
            return {};
        }
        m.indices.push_back(static_cast<std::uint32_t>(i));
    }
    problem = m.indices.empty() ? "no triangles" : m.validate();
    return problem.empty() ? m : MeshData{};
}

MeshData MeshFilter::meshData() const {
    const float radius = std::max(size.x, 0.0f) * 0.5f;
    switch (shape) {
    case MeshShape::Box: return makeBox(size);
    case MeshShape::Plane: return makePlane({size.x, size.z});
    case MeshShape::Cylinder: return makeCylinder(radius, size.y);
    case MeshShape::Sphere: return makeSphere(radius);
    case MeshShape::Capsule: return makeCapsule(radius, std::max(size.y, radius * 2.0f));
    case MeshShape::Custom: break;
    }
    std::string problem;
    return customMesh(problem);
}

const Aabb& MeshFilter::localBounds() {
    // boundsRevision_ starts at 0 and revision_ at 1, so the first call computes.
    if (boundsRevision_ != revision_) {
        bounds_ = meshData().bounds();
        boundsRevision_ = revision_;
    }
    return bounds_;
}

void MeshFilter::setMesh(const MeshData& mesh) {
    shape = MeshShape::Custom;
    vertices = mesh.positions;
    normals = mesh.normals;
    uvs = mesh.uvs;
    indices.assign(mesh.indices.begin(), mesh.indices.end());
    ++revision_;
}

} // namespace dusk
