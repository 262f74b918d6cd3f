/*
 * Adds the creature's component types to the registry it is given, one template call per class. A
 * further component of this group needs its include and its own add call here; the calls pass
 * nothing to one another.
 */
#include "ai/AiComponents.h"

#include "ai/AnimController.h"
#include "ai/GestorIA.h"
#include "ai/JumpScare.h"
#include "ai/LookAt.h"
#include "ai/MoveFromAtoB.h"
#include "ai/NavRotacion.h"
#include "ai/Patrol.h"
#include "ai/RandomPose.h"
#include "ai/StateController.h"
#include "ai/StateSetup.h"
#include "ai/VisibleLord.h"
#include "ai/VisibleMesh.h"
#include "ai/WayPoint.h"

void registerAiComponents(dusk::ComponentRegistry& registry) {
    registry.add<StateController>();
    registry.add<StateSetup>();
    registry.add<AnimController>();
    registry.add<JumpScare>();
    registry.add<GestorIA>();
    registry.add<WayPoint>();
    registry.add<VisibleLord>();
    registry.add<VisibleMesh>();
    registry.add<NavRotacion>();
    registry.add<Patrol>();
    registry.add<LookAt>();
    registry.add<RandomPose>();
    registry.add<MoveFromAtoB>();
}
