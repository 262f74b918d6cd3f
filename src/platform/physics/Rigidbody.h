#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/ComponentRegistry.h"

namespace dusk {

class Collider;
class PhysicsWorld;

// A rigid body on the collider of the same object (the first solid one).
// Dynamic bodies are simulated and write their pose back to the object
// after every fixed step; kinematic ones follow the object's transform.
// Values set before the body is in the world are applied when it enters.
class Rigidbody : public Component {
    DUSK_COMPONENT(Rigidbody)
public:
    static void describe(TypeBuilder<Rigidbody>& t);

    void onEnable() override;
    void onDestroy() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    // Degrees per second about each world axis.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& degreesPerSecond);

    // A force acts during the next step; an impulse changes velocity at once.
    void addForce(const glm::vec3& force);
    void addImpulse(const glm::vec3& impulse);
    void addTorqueImpulse(const glm::vec3& impulse);
    void sleep();
    void wakeUp();
    bool isSleeping() const;

    // The collider carrying the body; null while it is not in the world.
    Collider* collider() const { return collider_; }

private:
    friend class PhysicsSystem;

    BodyDesc desc() const;
    PhysicsWorld* world() const;
    ColliderId bodyId() const;
    // Called by the physics system as colliders of this object come and go.
    void bind(Collider& collider);
    void unbind();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    Collider* collider_ = nullptr;
};

} // namespace dusk
