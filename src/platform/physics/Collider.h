#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Positive.h"

#include <string>

namespace dusk {

class PhysicsSystem;
class PhysicsWorld;
class Rigidbody;

// Base of the collider components. The collider lives in the world while
// the component is enabled on an active object; it follows the object's
// transform (scale and re-parenting included) and takes its layer and tag.
// Without a PhysicsSystem in the runtime a collider does nothing.
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Invalid while the collider is not in the world.
    ColliderId colliderId() const { return id_; }
    // The Rigidbody on the same object, when there is one.
    Rigidbody* attachedRigidbody() const;
    PhysicsSystem* system() const { return system_; }

    // Re-reads the shape fields (after code changed center, size, isTrigger...).
    void refreshShape();

protected:
    // Scene files refuse a collider size, radius or height outside (0, this] metres.
    static constexpr Positive kExtent{1000.0f};

    template <class T>
    static void describeCommon(TypeBuilder<T>& t) {
        t.field("isTrigger", &T::isTrigger).field("center", &T::center).needsVolume();
    }

    // The shape in the object's local space, before its scale. False when
    // there is nothing to build (an error is logged).
    virtual bool buildShape(PhysicsWorld& world, ShapeDesc& out) = 0;
    // Puts the collider into the world; the character controller makes its own.
    virtual ColliderId createIn(PhysicsWorld& world, const ColliderDesc& desc);
    virtual void releaseFrom(PhysicsWorld& world);
    // The object moved from outside the physics step.
    virtual void followTransform(PhysicsWorld& world);

private:
    friend class PhysicsSystem;

    void leaveWorld();

    PhysicsSystem* system_ = nullptr;
    ColliderId id_{};
    std::uint64_t handle_ = 0;
    std::size_t index_ = 0; // in the system's list, for removal in constant time
    int layer_ = 0;
    std::string tag_;
};

} // namespace dusk
