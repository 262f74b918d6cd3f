/*
 * Turns a shape description and a scale into a new Bullet shape owned by the caller. Primitives
 * get positive sizes, with radii and box halves held above a tiny minimum. A mesh only wraps the
 * triangle shape kept in the store, which must therefore outlive the result.
 */
#include "platform/physics/ShapeBuilder.h"

#include "platform/physics/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace dusk {

namespace {

// Bullet keeps its default 0.04 margin inside box shapes; a thinner box
// needs a smaller one, or its inner dimensions would turn negative.
constexpr float kBoxMargin = 0.04f;
// Degenerate sizes still give a valid (tiny) shape rather than a broken one.
constexpr float kMinExtent = 1e-4f;

} // namespace

std::unique_ptr<btCollisionShape> ShapeBuilder::build(const ShapeDesc& shape, const glm::vec3& scale,
                                                      const MeshStore& meshes) {
    const glm::vec3 s = glm::abs(scale);
    switch (shape.kind) {
    case ShapeKind::Box: {
        // Size is the full width: size 2 at scale -3 gives a half extent of 3.
        const glm::vec3 half = glm::max(glm::abs(shape.size) * s * 0.5f, glm::vec3(kMinExtent));
        auto box = std::make_unique<btBoxShape>(bt::toBt(half));
        box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
        return box;
    }
    case ShapeKind::Sphere: {
        const float radius = std::max(std::abs(shape.radius) * std::max({s.x, s.y, s.z}), kMinExtent);
        return std::make_unique<btSphereShape>(radius);
    }
    case ShapeKind::Capsule: {
        const int axis = std::clamp(shape.axis, 0, 2);
        // The two axes other than the capsule's own, found by wrapping around: axis 1 gives 2 and
        // 0.
        const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        const float radius = std::max(std::abs(shape.radius) * across, kMinExtent);
        // Bullet wants the length without caps: height 2 and radius 0.5 leave 1.
        const float cylinder = std::max(0.0f, std::abs(shape.height) * s[axis] - 2.0f * radius);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case ShapeKind::Mesh: {
        btBvhTriangleMeshShape* mesh = meshes.shape(shape.mesh);
        if (mesh == nullptr) return nullptr;
        // Takes the signed scale, so a negative axis mirrors the mesh; the symmetric primitives
        // don't need that.
        return std::make_unique<btScaledBvhTriangleMeshShape>(mesh, bt::toBt(scale));
    }
    }
    return nullptr;
}

} // namespace dusk
