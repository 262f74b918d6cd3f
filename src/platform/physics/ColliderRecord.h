#pragma once

#include "platform/physics/PhysicsTypes.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <string_view>

namespace dusk {

// Everything the world knows about one collider. The Bullet object is
// rebuilt from this description whenever the shape, the body or the
// filtering changes; its user pointer points back here.
struct ColliderRecord {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool alive = false;

    ShapeDesc shape;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    bool enabled = true;
    bool trigger = false;
    int layer = 0;
    std::string_view tag; // interned by the world
    std::uint64_t userHandle = 0;

    bool hasBody = false;
    BodyDesc body;

    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btCollisionObject> object; // a btRigidBody when hasBody
    bool inWorld = false;

    ColliderId id() const { return {slot, generation}; }
    bool isDynamic() const { return hasBody && !body.kinematic; }
    btRigidBody* rigidBody() const { return object ? btRigidBody::upcast(object.get()) : nullptr; }
    // Offset of the shape's centre from the owner's origin, in world axes.
    glm::vec3 worldCenterOffset() const { return rotation * (shape.center * scale); }
};

} // namespace dusk
