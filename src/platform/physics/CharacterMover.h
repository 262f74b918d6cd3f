#pragma once

#include "platform/physics/CharacterTuning.h"
#include "platform/physics/PhysicsTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dusk {

class PhysicsWorld;

struct CharacterDesc {
    glm::vec3 position{0.0f}; // the owner's origin
    glm::vec3 center{0.0f};   // capsule centre relative to the origin
    float height = character::kDefaultHeight;
    float radius = character::kDefaultRadius;
    float stepOffset = character::kDefaultStepOffset;
    float slopeLimit = character::kDefaultSlopeLimitDegrees; // degrees
    int layer = 0;
    std::string tag;
    std::uint64_t userHandle = 0;
};

// One collision during a move.
struct CharacterHit {
    ColliderId collider;
    std::uint64_t userHandle = 0;
    bool hasBody = false;     // the collider carries a rigid body
    bool dynamicBody = false; // ... and it is not kinematic
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    // Direction of the part of the move that hit: horizontal while walking,
    // straight down while settling onto the ground, straight up when rising.
    glm::vec3 moveDirection{0.0f};
    float moveLength = 0.0f;
};

enum CollisionFlags : std::uint8_t { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

// A capsule moved by displacements with collide-and-slide on convex sweeps.
// A move runs in three phases: up (rising part), sideways (with the stepper
// while grounded) and down (falling part, then a snap onto the ground below
// within the step offset while grounded). The capsule lives in the world as
// a kinematic collider, so triggers see it and loose bodies bump into it;
// its own sweeps hit every solid collider its layer collides with.
class CharacterMover {
public:
    using HitCallback = std::function<void(const CharacterHit&)>;

    CharacterMover(PhysicsWorld& world, const CharacterDesc& desc);
    ~CharacterMover();
    CharacterMover(const CharacterMover&) = delete;
    CharacterMover& operator=(const CharacterMover&) = delete;

    // Moves by `displacement`; dt is the time it covers (for the velocity).
    std::uint8_t move(const glm::vec3& displacement, float dt);

    bool isGrounded() const { return grounded_; }
    std::uint8_t collisionFlags() const { return flags_; }
    glm::vec3 velocity() const { return velocity_; }

    glm::vec3 position() const { return position_; }
    // Teleport: no sweep, grounded cleared.
    void setPosition(const glm::vec3& position);
    // Moved from outside without a sweep (the origin raised while the capsule
    // shrinks, a small correction): the grounded state and velocity stay.
    void place(const glm::vec3& position);

    float height() const { return height_; }
    // Half the capsule's real height: never less than its radius (a capsule
    // shorter than its diameter is a sphere).
    float halfHeight() const;
    void setHeight(float height);
    float radius() const { return radius_; }
    void setRadius(float radius);
    glm::vec3 center() const { return center_; }
    void setCenter(const glm::vec3& center);
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float stepOffset) { stepOffset_ = stepOffset; }
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees);
    float skinWidth() const { return character::kSkinWidth; }

    ColliderId collider() const { return collider_; }
    void setHitCallback(HitCallback callback) { onHit_ = std::move(callback); }

private:
    enum class Phase { Up, Side, Down };

    QueryFilter filter() const;
    std::optional<SweepHit> cast(const glm::vec3& from, const glm::vec3& delta) const;
    void slide(glm::vec3& pos, const glm::vec3& delta, Phase phase, bool allowStep);
    bool stepUp(glm::vec3& pos, glm::vec3& remaining);
    void settle(glm::vec3& pos, float fall, bool snap);
    void unstick(glm::vec3& pos);
    bool walkable(const glm::vec3& normal) const;
    bool walkableGround(const SweepHit& hit, const glm::vec3& pos) const;
    void report(const SweepHit& hit, const glm::vec3& pos, const glm::vec3& direction, float length);
    void applyShape();
    void syncCollider();

    PhysicsWorld& world_;
    ColliderId collider_;
    glm::vec3 position_;
    glm::vec3 center_;
    float height_;
    float radius_;
    float stepOffset_;
    float slopeLimit_;
    float minWalkableNormalY_;
    bool grounded_ = false;
    std::uint8_t flags_ = CollidedNone;
    glm::vec3 velocity_{0.0f};
    HitCallback onHit_;
    std::vector<Penetration> penetrations_;
};

} // namespace dusk
