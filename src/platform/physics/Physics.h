#pragma once

#include "platform/physics/PhysicsTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dusk {

class Collider;
class PhysicsSystem;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The queries game code asks of the scene's physics: the nearest hit of a
// ray or a line, and the colliders overlapping a sphere or a box, on the
// layers of a 32-bit mask. Trigger colliders count unless hitTriggers is
// false. Reached through `runtime.service<Physics>()`.
class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    explicit Physics(PhysicsSystem& system) : system_(system) {}

    std::optional<RaycastHit> rayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      std::uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
    std::optional<RaycastHit> lineCast(const glm::vec3& from, const glm::vec3& to,
                                       std::uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
    // Overlapping colliders are appended to `out`, each once; returns how many.
    std::size_t overlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& out,
                              std::uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
    std::size_t overlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                           std::vector<Collider*>& out, std::uint32_t layerMask = kAllLayers,
                           bool hitTriggers = true) const;
    glm::vec3 gravity() const;

private:
    std::optional<RaycastHit> toHit(const std::optional<RayHit>& hit) const;
    QueryFilter filter(std::uint32_t layerMask, bool hitTriggers) const;
    std::size_t collect(std::vector<Collider*>& out) const;

    PhysicsSystem& system_;
    mutable std::vector<ColliderId> scratch_;
};

} // namespace dusk
