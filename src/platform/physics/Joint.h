#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {

class PhysicsWorld;

// Base of the joint components: joins the Rigidbody of this object to
// `connectedBody` (an object path; none joins it to the world) at `anchor`
// about `axis`, both in this object's space. The joint is made when the
// component starts (or is enabled again) and ends when it is disabled or
// destroyed; the physics world ends it by itself when either body goes.
class Joint : public Component {
public:
    glm::vec3 anchor{0.0f};
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    Ref<Rigidbody> connectedBody;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // False before the start, after either body went, or when the joint could not be made.
    bool isConnected() const;
    JointId jointId() const { return id_; }

protected:
    template <class T>
    static void describeCommon(TypeBuilder<T>& t) {
        t.field("anchor", &T::anchor).field("axis", &T::axis).field("connectedBody", &T::connectedBody);
    }

    // The kind and the limits of the joint.
    virtual void fill(JointDesc& desc) const = 0;

private:
    PhysicsWorld* world() const;
    void connect();
    void disconnect();

    JointId id_{};
};

} // namespace dusk
