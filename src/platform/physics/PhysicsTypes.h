#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace dusk {

// A collider in a PhysicsWorld. Ids are never reused while the world lives
// (slot plus generation), so a stale id reads as "gone" instead of hitting a
// different collider.
struct ColliderId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 = no collider
    bool valid() const { return generation != 0; }
    friend bool operator==(ColliderId, ColliderId) = default;
};

// Triangle mesh data registered once with the world and shared by colliders.
struct MeshId {
    std::uint32_t index = 0; // 0 = no mesh
    bool valid() const { return index != 0; }
    friend bool operator==(MeshId, MeshId) = default;
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// The collider's shape in the owner's local space, before the owner's scale.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full extents
    float radius = 0.5f;   // sphere and capsule
    float height = 2.0f;   // capsule: total height along its axis, caps included
    int axis = 1;          // capsule: its long axis, 0 x, 1 y, 2 z
    MeshId mesh{};         // mesh
};

struct ColliderDesc {
    ShapeDesc shape;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    bool trigger = false;
    bool enabled = true;
    int layer = 0;             // 0..31
    std::string tag;
    std::uint64_t userHandle = 0; // opaque to physics; the scene finds its object by it
};

struct BodyDesc {
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
};

// What a query looks at. Triggers are hit unless hitTriggers is false.
struct QueryFilter {
    std::uint32_t layerMask = 0xffffffffu;
    bool hitTriggers = true;
    ColliderId ignore{}; // e.g. the caster's own collider
};

struct RayHit {
    ColliderId collider;
    std::uint64_t userHandle = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// A swept shape's first contact; its normal points from the hit surface
// toward the swept shape.
struct SweepHit : RayHit {
    float fraction = 0.0f;  // of the sweep's length, 0..1
};

// A penetration between a query shape and a collider.
struct Penetration {
    ColliderId collider;
    glm::vec3 normal{0.0f}; // direction that moves the query shape out
    float depth = 0.0f;     // > 0 when overlapping
};

enum class PhysicsEventType { Enter, Stay, Exit };

// One pair's state for one party after a fixed step. Every pair touching
// produces two events, one per party (self/other swapped).
struct PhysicsEvent {
    PhysicsEventType type = PhysicsEventType::Enter;
    bool trigger = false; // a trigger overlap, or else a solid contact
    ColliderId self;
    std::uint64_t selfHandle = 0;
    ColliderId other;
    std::uint64_t otherHandle = 0;
    std::string_view otherTag; // valid while the world lives
    int otherLayer = 0;
    glm::vec3 point{0.0f};  // deepest contact point (contacts only; zero on exit)
    glm::vec3 normal{0.0f}; // contact normal pointing from other toward self
};

// A joint between two bodies, or between a body and the world. Ids are
// never reused, like collider ids; a joint whose body goes is gone too.
struct JointId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 = no joint
    bool valid() const { return generation != 0; }
    friend bool operator==(JointId, JointId) = default;
};

// Hinge: one axis of rotation with an angle range. Cone-twist: a ball
// joint whose axis may swing within a cone and twist about itself.
enum class JointKind { Hinge, ConeTwist };

// The anchor and the axis are in the carrying body's local space (its
// object's, before its scale); the connected body is held at the relative
// pose it has when the joint is created. Angles are degrees.
struct JointDesc {
    JointKind kind = JointKind::Hinge;
    ColliderId body;      // must carry a body
    ColliderId connected; // invalid: the world
    glm::vec3 anchor{0.0f};
    glm::vec3 axis{1.0f, 0.0f, 0.0f}; // hinge axis, or the cone's twist axis
    float lowerLimit = -180.0f;        // hinge, about the axis
    float upperLimit = 180.0f;
    float swingLimit1 = 45.0f; // cone-twist, half-angles of the cone
    float swingLimit2 = 45.0f;
    float twistLimit = 45.0f;
};

// Pose of a dynamic body after a step, for writing back to its object.
struct BodyPose {
    ColliderId collider;
    std::uint64_t userHandle = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace dusk
