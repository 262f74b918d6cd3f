/*
 * Moves an upright capsule through the physics world by sweeping it, not by forces. move frees the
 * capsule from overlaps, then goes up, sideways and down in separate passes, each run by slide,
 * which stops at obstacles and follows their surface. stepUp lifts the capsule over low obstacles,
 * and settle lands it or holds it to the ground. The passes work on a local position; position_
 * and the collider are updated once at the end. grounded_ carries over from one move to the next
 * and decides whether stepping and snapping are allowed.
 */
#include "platform/physics/CharacterMover.h"

#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace dusk {

using namespace character;

namespace {

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

glm::vec3 horizontal(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

} // namespace

CharacterMover::CharacterMover(PhysicsWorld& world, const CharacterDesc& desc)
    : world_(world),
      position_(desc.position),
      center_(desc.center),
      height_(desc.height),
      radius_(desc.radius),
      stepOffset_(desc.stepOffset),
      slopeLimit_(desc.slopeLimit),
      minWalkableNormalY_(std::cos(glm::radians(desc.slopeLimit))) {
    ColliderDesc collider;
    collider.shape.kind = ShapeKind::Capsule;
    collider.shape.center = center_;
    collider.shape.radius = radius_;
    collider.shape.height = height_;
    collider.position = position_;
    collider.layer = desc.layer;
    collider.tag = desc.tag;
    collider.userHandle = desc.userHandle;
    collider_ = world_.createCollider(collider);
    BodyDesc body;
    // Kinematic: the capsule goes where syncCollider puts it and is not pushed by forces.
    body.kinematic = true;
    world_.attachBody(collider_, body);
}

CharacterMover::~CharacterMover() { world_.destroyCollider(collider_); }

// A fresh start: grounding and velocity are forgotten. place keeps both, so after a small outside
// correction the next move may still step and snap.
void CharacterMover::setPosition(const glm::vec3& position) {
    position_ = position;
    grounded_ = false;
    velocity_ = glm::vec3(0.0f);
    syncCollider();
}

void CharacterMover::place(const glm::vec3& position) {
    position_ = position;
    syncCollider();
}

void CharacterMover::setHeight(float height) {
    if (height == height_) return;
    height_ = height;
    applyShape();
}

void CharacterMover::setRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    applyShape();
}

void CharacterMover::setCenter(const glm::vec3& center) {
    if (center == center_) return;
    center_ = center;
    applyShape();
}

void CharacterMover::setSlopeLimit(float degrees) {
    slopeLimit_ = degrees;
    minWalkableNormalY_ = std::cos(glm::radians(degrees));
}

void CharacterMover::applyShape() {
    ShapeDesc shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    world_.setShape(collider_, shape);
}

void CharacterMover::syncCollider() { world_.setPose(collider_, position_, kIdentity); }

QueryFilter CharacterMover::filter() const {
    QueryFilter f;
    f.layerMask = world_.layers().collisionMask(world_.layer(collider_));
    f.hitTriggers = false;
    // Without this each sweep would hit the character's own capsule at its start.
    f.ignore = collider_;
    return f;
}

std::optional<SweepHit> CharacterMover::cast(const glm::vec3& from, const glm::vec3& delta) const {
    const glm::vec3 c = from + center_;
    return world_.sweepCapsule(c, c + delta, radius_, height_, filter());
}

// A capsule is never shorter than its two caps: with height 0.5 and radius 0.4 the half height is
// 0.4, not 0.25.
float CharacterMover::halfHeight() const { return 0.5f * std::max(height_, 2.0f * radius_); }

// A limit of 45 degrees gives a minimum of about 0.707: a normal with y 0.8 is walkable, one with
// y 0.5 is too steep.
bool CharacterMover::walkable(const glm::vec3& normal) const { return normal.y >= minWalkableNormalY_; }

// On the rim of a step the sweep's normal leans outward although the top is flat. A short ray
// downwards, placed a little beyond the contact, reads the slope of the surface itself.
bool CharacterMover::walkableGround(const SweepHit& hit, const glm::vec3& pos) const {
    if (walkable(hit.normal)) return true;
    // On an edge: read the surface just beyond the contact point.
    glm::vec3 away = horizontal(hit.point - (pos + center_));
    const float length = glm::length(away);
    // A contact right below or above the center gives no direction to probe in, so the steep
    // normal stands.
    if (length < 1e-4f) return false;
    away /= length;
    const glm::vec3 origin = hit.point + away * kEdgeProbeInset + kUp * kEdgeProbeHeight;
    const auto ground = world_.rayCast(origin, -kUp, 2.0f * kEdgeProbeHeight, filter());
    return ground && walkable(ground->normal);
}

void CharacterMover::report(const SweepHit& hit, const glm::vec3& pos, const glm::vec3& direction,
                                 float length) {
    // The ends of the straight middle part decide the flag. With height 2, radius 0.5 and the
    // center at y 1 they lie at 0.5 and 1.5: a contact at 0.2 counts as below, at 1.0 as sides, at
    // 1.7 as above.
    const float axisBottom = pos.y + center_.y - std::max(0.0f, 0.5f * height_ - radius_);
    const float axisTop = pos.y + center_.y + std::max(0.0f, 0.5f * height_ - radius_);
    if (hit.point.y < axisBottom) {
        flags_ |= CollidedBelow;
    } else if (hit.point.y > axisTop) {
        flags_ |= CollidedAbove;
    } else {
        flags_ |= CollidedSides;
    }
    if (!onHit_) return;
    CharacterHit out;
    out.collider = hit.collider;
    out.userHandle = hit.userHandle;
    out.hasBody = world_.hasBody(hit.collider);
    out.dynamicBody = world_.isDynamic(hit.collider);
    out.point = hit.point;
    out.normal = hit.normal;
    out.moveDirection = direction;
    out.moveLength = length;
    // Runs in the middle of a move: position_ still holds the place where the move began.
    onHit_(out);
}

std::uint8_t CharacterMover::move(const glm::vec3& displacement, float dt) {
    flags_ = CollidedNone;
    const glm::vec3 start = position_;
    const bool wasGrounded = grounded_;
    grounded_ = false;
    glm::vec3 pos = position_;

    unstick(pos);
    // Rising first lets the sideways pass run at the new height, so a jump can clear an obstacle's
    // edge.
    if (displacement.y > 0.0f) slide(pos, kUp * displacement.y, Phase::Up, false);
    const glm::vec3 side = horizontal(displacement);
    if (glm::length(side) >= kMinMoveDistance) slide(pos, side, Phase::Side, wasGrounded);
    // Snapping needs a character that stood on the ground and is not moving up; otherwise the
    // start of a jump would be pulled back down.
    settle(pos, std::max(0.0f, -displacement.y), wasGrounded && displacement.y <= 0.0f);

    position_ = pos;
    // Measured from the real change of place, so blocked motion does not count, while a push out
    // of an overlap does.
    velocity_ = dt > 0.0f ? (pos - start) / dt : glm::vec3(0.0f);
    syncCollider();
    return flags_;
}

// Each round sweeps what is left of the motion, stops short of the hit and bends the rest along
// the surface, until nothing is left or the rounds run out. Motion left over at that point is
// dropped.
void CharacterMover::slide(glm::vec3& pos, const glm::vec3& delta, Phase phase, bool allowStep) {
    const glm::vec3 original = delta;
    glm::vec3 remaining = delta;
    for (int i = 0; i < kMaxSlideIterations; ++i) {
        const float length = glm::length(remaining);
        if (length < kMinMoveDistance) return;
        const auto hit = cast(pos, remaining);
        if (!hit) {
            pos += remaining;
            return;
        }
        const glm::vec3 direction = remaining / length;
        // Stays a skin width away from the surface, so the next sweep does not start in contact. A
        // hit nearer than that gives no travel instead of a step back.
        const float travel = std::max(0.0f, hit->distance - kSkinWidth);
        pos += direction * travel;
        const glm::vec3 phaseDirection = phase == Phase::Side ? glm::normalize(horizontal(original))
                                         : phase == Phase::Up ? kUp
                                                              : -kUp;
        report(*hit, pos, phaseDirection, glm::length(original));

        glm::vec3 leftover = remaining - direction * travel;
        glm::vec3 normal = hit->normal;
        if (phase == Phase::Down && walkableGround(*hit, pos)) {
            grounded_ = true;
            return; // landed: the rest of the fall is absorbed by the ground
        }
        if (phase == Phase::Side && allowStep && !walkable(normal)) {
            // Only an obstacle touched within the step offset above the feet can be a step.
            const bool low = hit->point.y <= pos.y + center_.y - halfHeight() + stepOffset_ + kStepHeightTolerance;
            // On success stepUp has already moved pos and shortened leftover, so the loop goes on
            // from the top of the step.
            if (low && stepUp(pos, leftover)) {
                remaining = leftover;
                continue;
            }
            // Grounded: a steep surface is a wall, never a ramp up or a push down.
            normal = horizontal(normal);
            const float n = glm::length(normal);
            if (n < 1e-4f) return;
            normal /= n;
        }
        // Takes away the part that points into the surface. For leftover (1, 0, 0) and normal
        // (-0.6, 0, 0.8) the dot product is -0.6, which leaves (0.64, 0, 0.48), a slide along the
        // wall.
        remaining = leftover - glm::dot(leftover, normal) * normal;
        // Never slide back against the requested motion (corners would jitter).
        if (glm::dot(remaining, original) <= 0.0f) return;
    }
}

// Tries the step as three sweeps: up, forward and down. pos and remaining change only once all
// three have succeeded, so after a refusal the caller can treat the obstacle as a wall.
bool CharacterMover::stepUp(glm::vec3& pos, glm::vec3& remaining) {
    const glm::vec3 forward = horizontal(remaining);
    const float forwardLength = glm::length(forward);
    if (stepOffset_ <= 0.0f || forwardLength < kMinMoveDistance) return false;
    const float foot = pos.y + center_.y - halfHeight();

    float rise = stepOffset_;
    // A low ceiling shortens the rise, and the step is then tried at that lower height.
    if (const auto ceiling = cast(pos, kUp * rise)) rise = std::max(0.0f, ceiling->distance - kSkinWidth);
    if (rise < kMinStepRise) return false;
    const glm::vec3 raised = pos + kUp * rise;

    const glm::vec3 direction = forward / forwardLength;
    float advance = forwardLength;
    if (const auto block = cast(raised, forward)) advance = std::max(0.0f, block->distance - kSkinWidth);
    if (advance < kMinStepAdvance) return false;
    const glm::vec3 ahead = raised + direction * advance;

    // Goes down no further than it went up, so ground below the starting height does not count as
    // a landing.
    const auto landing = cast(ahead, -kUp * rise);
    if (!landing || !walkableGround(*landing, ahead)) return false;
    if (landing->point.y > foot + stepOffset_ + kStepHeightTolerance) return false;

    pos = ahead - kUp * std::max(0.0f, landing->distance - kSkinWidth);
    remaining = direction * (forwardLength - advance);
    // grounded_ is left alone here; settle, which runs after the sideways pass, decides it.
    report(*landing, pos, -kUp, rise);
    return true;
}

void CharacterMover::settle(glm::vec3& pos, float fall, bool snap) {
    if (fall >= kMinMoveDistance) slide(pos, -kUp * fall, Phase::Down, false);
    // Reached with no fall, or with one that found no walkable ground. With a step offset of 0
    // there is no snapping.
    if (grounded_ || !snap || stepOffset_ <= 0.0f) return;
    // Walking down a ramp or a stair: keep to the ground within the step offset.
    const auto ground = cast(pos, -kUp * stepOffset_);
    // No walkable ground within reach: the character has walked off an edge and stays in the air.
    if (!ground || !walkableGround(*ground, pos)) return;
    pos.y -= std::max(0.0f, ground->distance - kSkinWidth);
    grounded_ = true;
    report(*ground, pos, -kUp, stepOffset_);
}

void CharacterMover::unstick(glm::vec3& pos) {
    const QueryFilter f = filter();
    for (int i = 0; i < kUnstuckIterations; ++i) {
        penetrations_.clear();
        world_.capsulePenetrations(pos + center_, radius_, height_, f, penetrations_);
        const auto deepest = std::max_element(penetrations_.begin(), penetrations_.end(),
                                              [](const Penetration& a, const Penetration& b) { return a.depth < b.depth; });
        if (deepest == penetrations_.end() || deepest->depth <= kPenetrationTolerance) return;
        // Resolves only the deepest overlap and then measures again, since one push can clear or
        // cause others. The added skin width leaves a gap for the sweeps that follow.
        pos += deepest->normal * (deepest->depth + kSkinWidth);
    }
}

} // namespace dusk
