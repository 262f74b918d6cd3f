/*
 * Registers the physics component types with a ComponentRegistry, one add call per type; the
 * concrete class headers are included because add is instantiated with each class here, while the
 * header gets by with a forward declaration of the registry.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace dusk {

void registerPhysicsComponents(ComponentRegistry& registry) {
    registry.add<BoxCollider>();
    registry.add<SphereCollider>();
    registry.add<CapsuleCollider>();
    registry.add<MeshCollider>();
    registry.add<Rigidbody>();
    registry.add<CharacterController>();
    registry.add<HingeJoint>();
    registry.add<ConeTwistJoint>();
}

} // namespace dusk
