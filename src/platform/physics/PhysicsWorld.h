#pragma once

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dusk {

class BulletWorld;

// The physics of one scene, on Bullet. Colliders follow poses set from
// outside; dynamic bodies are simulated and report their poses after each
// step. step() advances exactly one fixed step and then lists the contact
// and trigger events of that step. No Bullet type appears here.
//
// Trigger overlaps are reported when at least one party has a body (or is a
// character), solid contacts when at least one party is a dynamic body.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const LayerMatrix& layers = LayerMatrix{});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Changing the matrix re-filters every pair; pairs that stop colliding
    // get their exit on the next step.
    void setLayerMatrix(const LayerMatrix& layers);
    const LayerMatrix& layers() const;
    void setGravity(const glm::vec3& gravity);
    glm::vec3 gravity() const;

    // Registers triangle data (three indices per triangle). Returns an
    // invalid id and logs an error when the data is malformed.
    MeshId createMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices);

    // --- colliders ---
    ColliderId createCollider(const ColliderDesc& desc);
    // Destroying a collider inside a trigger (or touching a body) emits the
    // pair's exit with the next step's events.
    void destroyCollider(ColliderId id);
    bool isValid(ColliderId id) const;

    void setPose(ColliderId id, const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 position(ColliderId id) const;
    glm::quat rotation(ColliderId id) const;
    // Rebuilds the shape from its unscaled description, so scaling is lossless.
    void setScale(ColliderId id, const glm::vec3& scale);
    glm::vec3 scale(ColliderId id) const;
    void setShape(ColliderId id, const ShapeDesc& shape);
    const ShapeDesc* shape(ColliderId id) const;

    void setEnabled(ColliderId id, bool enabled);
    bool isEnabled(ColliderId id) const;
    void setTrigger(ColliderId id, bool trigger);
    bool isTrigger(ColliderId id) const;
    void setLayer(ColliderId id, int layer);
    int layer(ColliderId id) const;
    void setTag(ColliderId id, std::string_view tag);
    std::string_view tag(ColliderId id) const;
    std::uint64_t userHandle(ColliderId id) const;

    // --- rigid bodies (one per collider) ---
    // Mesh colliders can only carry kinematic bodies.
    void attachBody(ColliderId id, const BodyDesc& body);
    void detachBody(ColliderId id);
    bool hasBody(ColliderId id) const;
    bool isDynamic(ColliderId id) const; // has a non-kinematic body

    void setMass(ColliderId id, float mass);
    float mass(ColliderId id) const;
    void setKinematic(ColliderId id, bool kinematic);
    bool isKinematic(ColliderId id) const;
    void setUseGravity(ColliderId id, bool useGravity);
    bool usesGravity(ColliderId id) const;
    void setLinearVelocity(ColliderId id, const glm::vec3& velocity);
    glm::vec3 linearVelocity(ColliderId id) const;
    // Degrees per second about each world axis.
    void setAngularVelocity(ColliderId id, const glm::vec3& degreesPerSecond);
    glm::vec3 angularVelocity(ColliderId id) const;
    // A force acts during the next step only; an impulse changes velocity at once.
    void addForce(ColliderId id, const glm::vec3& force);
    void addImpulse(ColliderId id, const glm::vec3& impulse);
    void addTorqueImpulse(ColliderId id, const glm::vec3& impulse);
    void wakeUp(ColliderId id);
    void sleep(ColliderId id);
    bool isSleeping(ColliderId id) const;

    // --- joints ---
    // Returns an invalid id and logs an error when `body` has no body or the
    // connected collider does not exist or has none. Adjacent bodies of a
    // joint do not collide with each other. The joint survives its bodies
    // turning kinematic or leaving the world for a while, and is destroyed
    // with either of them (or when either loses its body).
    JointId createJoint(const JointDesc& desc);
    void destroyJoint(JointId id);
    bool isValid(JointId id) const;
    // A hinge's current angle about its axis, degrees; 0 for other joints.
    float hingeAngle(JointId id) const;

    // --- simulation ---
    // One simulation sub-step of dt seconds, then event collection.
    void step(float dt);
    const std::vector<PhysicsEvent>& events() const;
    // Dynamic bodies that were awake during the last step.
    const std::vector<BodyPose>& movedBodies() const;

    // --- queries ---
    std::optional<RayHit> rayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  const QueryFilter& filter = {}) const;
    std::optional<RayHit> lineCast(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter = {}) const;
    // Colliders overlapping the shape are appended to `out` (each once); returns how many.
    std::size_t overlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter,
                              std::vector<ColliderId>& out) const;
    std::size_t overlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                           const QueryFilter& filter, std::vector<ColliderId>& out) const;
    // Sweeps ignore surfaces the shape moves away from (a start in contact is not a hit).
    std::optional<SweepHit> sweepSphere(const glm::vec3& from, const glm::vec3& to, float radius,
                                        const QueryFilter& filter = {}) const;
    // Capsule upright along y; height includes the caps; from/to are its centre.
    std::optional<SweepHit> sweepCapsule(const glm::vec3& from, const glm::vec3& to, float radius, float height,
                                         const QueryFilter& filter = {}) const;
    // Penetrations of an upright capsule centred at `center`, appended to `out`.
    std::size_t capsulePenetrations(const glm::vec3& center, float radius, float height, const QueryFilter& filter,
                                    std::vector<Penetration>& out) const;

private:
    std::unique_ptr<BulletWorld> impl_;
};

} // namespace dusk
