#pragma once

#include <glm/glm.hpp>

namespace dusk {

class Collider;
class Rigidbody;
class SceneObject;

// A solid contact as one party sees it: the other collider (its object,
// tag and layer through it), the other's body when it has one, and the
// deepest contact point with the normal pointing toward this party.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 relativeVelocity{0.0f}; // the other's velocity minus this party's

    SceneObject& gameObject() const;
};

} // namespace dusk
