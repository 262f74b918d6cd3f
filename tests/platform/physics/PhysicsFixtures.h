/*
 * Builders that describe and create boxes, spheres and a floor in a PhysicsWorld, with box sizes
 * given as full edge lengths, plus a helper that advances the world in fixed steps.
 */
#pragma once

#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorld.h"

#include <string>

namespace dusk::test {

inline constexpr float kStep = 0.02f;

inline ColliderDesc boxDesc(const glm::vec3& center, const glm::vec3& size, int layer = 0, std::string tag = {},
                            std::uint64_t handle = 0) {
    ColliderDesc d;
    d.shape.kind = ShapeKind::Box;
    d.shape.size = size;
    d.position = center;
    d.layer = layer;
    d.tag = std::move(tag);
    d.userHandle = handle;
    return d;
}

inline ColliderId addBox(PhysicsWorld& world, const glm::vec3& center, const glm::vec3& size, int layer = 0,
                         std::string tag = {}, std::uint64_t handle = 0) {
    return world.createCollider(boxDesc(center, size, layer, std::move(tag), handle));
}

// A 40 x 40 floor whose top is at y = top.
inline ColliderId addFloor(PhysicsWorld& world, float top = 0.0f) {
    // The centre sits half the thickness below the surface: top = 0 gives a slab from y = -1 to 0.
    return addBox(world, {0.0f, top - 0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, 0, "Suelo");
}

inline ColliderId addSphere(PhysicsWorld& world, const glm::vec3& center, float radius, int layer = 0,
                            std::string tag = {}, std::uint64_t handle = 0) {
    ColliderDesc d;
    d.shape.kind = ShapeKind::Sphere;
    d.shape.radius = radius;
    d.position = center;
    d.layer = layer;
    d.tag = std::move(tag);
    d.userHandle = handle;
    return world.createCollider(d);
}

// Runs whole steps, rounding up: 0.05 seconds takes three steps (t = 0, 0.02, 0.04), and zero or
// less takes none.
inline void stepFor(PhysicsWorld& world, float seconds) {
    for (float t = 0.0f; t < seconds; t += kStep) world.step(kStep);
}

} // namespace dusk::test
