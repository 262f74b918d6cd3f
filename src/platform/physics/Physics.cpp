/*
 * Answers game code's queries by passing them to the physics world and translating the results
 * into scene colliders. Ray and line casts go through toHit; overlaps fill scratch_ with ids,
 * which collect resolves and appends to the caller's list. scratch_ is shared by the const overlap
 * queries, so two of them must not run at once on the same object.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace dusk {

QueryFilter Physics::filter(std::uint32_t layerMask, bool hitTriggers) const {
    QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers = hitTriggers;
    return f;
}

std::optional<RaycastHit> Physics::toHit(const std::optional<RayHit>& hit) const {
    if (!hit) return std::nullopt;
    Collider* collider = system_.colliderOf(hit->userHandle);
    // A hit whose handle has no collider in the system counts as no hit; nothing farther along the
    // ray is tried.
    if (collider == nullptr) return std::nullopt;
    RaycastHit out;
    out.collider = collider;
    out.object = &collider->object();
    out.point = hit->point;
    out.normal = hit->normal;
    out.distance = hit->distance;
    return out;
}

std::optional<RaycastHit> Physics::rayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           std::uint32_t layerMask, bool hitTriggers) const {
    return toHit(system_.world().rayCast(origin, direction, maxDistance, filter(layerMask, hitTriggers)));
}

std::optional<RaycastHit> Physics::lineCast(const glm::vec3& from, const glm::vec3& to, std::uint32_t layerMask,
                                            bool hitTriggers) const {
    return toHit(system_.world().lineCast(from, to, filter(layerMask, hitTriggers)));
}

std::size_t Physics::collect(std::vector<Collider*>& out) const {
    // Counts only what this call adds: with 2 entries in out and 3 ids of which one has no
    // collider, out grows to 4 and the result is 2.
    const std::size_t before = out.size();
    for (ColliderId id : scratch_) {
        if (Collider* collider = system_.colliderOf(id)) out.push_back(collider);
    }
    return out.size() - before;
}

std::size_t Physics::overlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& out,
                                   std::uint32_t layerMask, bool hitTriggers) const {
    // Cleared first, since collect would otherwise report ids left from the previous query.
    scratch_.clear();
    system_.world().overlapSphere(center, radius, filter(layerMask, hitTriggers), scratch_);
    return collect(out);
}

std::size_t Physics::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                                std::vector<Collider*>& out, std::uint32_t layerMask, bool hitTriggers) const {
    scratch_.clear();
    system_.world().overlapBox(center, halfExtents, rotation, filter(layerMask, hitTriggers), scratch_);
    return collect(out);
}

glm::vec3 Physics::gravity() const { return system_.world().gravity(); }

} // namespace dusk
