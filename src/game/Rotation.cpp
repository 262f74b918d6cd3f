/*
 * Builds one turn per update from the three angles times the multiplier and applies it to the
 * current rotation, in the space that start() settles once.
 */
#include "game/Rotation.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/base/MathUtil.h"
#include "platform/scene/Transform.h"

void Rotation::describe(dusk::TypeBuilder<Rotation>& t) {
    t.field("xForceDirection", &Rotation::xForceDirection)
        .field("yForceDirection", &Rotation::yForceDirection)
        .field("zForceDirection", &Rotation::zForceDirection)
        .field("speedMultiplier", &Rotation::speedMultiplier)
        .field("worldPivote", &Rotation::worldPivote);
}

void Rotation::start() {
    if (worldPivote) spacePivot = Space::World;
}

void Rotation::update() {
    const glm::quat turn =
        dusk::math::fromEuler(glm::vec3(xForceDirection, yForceDirection, zForceDirection) * speedMultiplier);
    dusk::Transform& t = transform();
    // Quaternion order picks the axes: a turn on the left acts about the world's, on the right
    // about the object's own.
    t.setRotation(spacePivot == Space::World ? turn * t.rotation() : t.rotation() * turn);
}
