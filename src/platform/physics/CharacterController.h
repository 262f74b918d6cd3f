#pragma once

#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"

#include <functional>
#include <memory>

namespace dusk {

class Rigidbody;

// One collision of the capsule during Move: what it hit, that collider's
// body (null for static geometry) and the direction of the part of the
// move that hit (straight down when settling onto what is below).
struct ControllerColliderHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 moveDirection{0.0f};
    float moveLength = 0.0f;
};

// The upright capsule of a walking character, moved by displacements with
// collide-and-slide and stepping. The object's origin is the reference:
// the capsule sits at origin + center; the object's scale is not applied.
// Moving the object from outside places the capsule there without a sweep.
class CharacterController : public Collider {
    DUSK_COMPONENT(CharacterController)
public:
    using HitCallback = std::function<void(const ControllerColliderHit&)>;

    static void describe(TypeBuilder<CharacterController>& t);

    // Moves by `motion` over the current frame time (the fixed step inside
    // the fixed update) and puts the object where the capsule ends.
    std::uint8_t Move(const glm::vec3& motion);

    bool isGrounded() const { return mover_ && mover_->isGrounded(); }
    std::uint8_t collisionFlags() const { return mover_ ? mover_->collisionFlags() : std::uint8_t{CollidedNone}; }
    glm::vec3 velocity() const { return mover_ ? mover_->velocity() : glm::vec3(0.0f); }

    float height() const { return height_; }
    void setHeight(float height);
    float radius() const { return radius_; }
    void setRadius(float radius);
    void setCenter(const glm::vec3& value);
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float stepOffset);
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees);

    void setHitCallback(HitCallback callback) { onHit_ = std::move(callback); }

protected:
    bool buildShape(PhysicsWorld& world, ShapeDesc& out) override;
    ColliderId createIn(PhysicsWorld& world, const ColliderDesc& desc) override;
    void releaseFrom(PhysicsWorld& world) override;
    void followTransform(PhysicsWorld& world) override;

private:
    void placeAtObject();
    void forwardHit(const CharacterHit& hit);

    float height_ = character::kDefaultHeight;
    float radius_ = character::kDefaultRadius;
    float stepOffset_ = character::kDefaultStepOffset;
    float slopeLimit_ = character::kDefaultSlopeLimitDegrees;
    std::unique_ptr<CharacterMover> mover_;
    HitCallback onHit_;
};

} // namespace dusk
