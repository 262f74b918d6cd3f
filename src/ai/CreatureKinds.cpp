/*
 * Fills the two tables that graph loading searches by kind name. Each add call stores the type's
 * kKindName, a factory and the fields from its describe(). A kind left out here makes
 * AiKindTable::make() fail with "unknown kind".
 */
#include "ai/CreatureKinds.h"

#include "ai/ActionPatrolDone.h"
#include "ai/ActiveStateDecision.h"
#include "ai/AiKindRegistry.h"
#include "ai/AttackAction.h"
#include "ai/ChaseAction.h"
#include "ai/DoorAction.h"
#include "ai/DoorWriter.h"
#include "ai/InvesAction.h"
#include "ai/LookChase.h"
#include "ai/LookDecision.h"
#include "ai/PatrolAction.h"
#include "ai/PatrolWriter.h"
#include "ai/PointAction.h"
#include "ai/PoseAction.h"
#include "ai/ScanDecision.h"
#include "ai/WaitDecision.h"

// Lookup takes the first match, so names must be unique within the decisions and within the
// actions.
void registerCreatureKinds(AiKindRegistry& kinds) {
    kinds.addDecision<LookDecision>();
    kinds.addDecision<LookChase>();
    kinds.addDecision<ScanDecision>();
    kinds.addDecision<WaitDecision>();
    kinds.addDecision<ActiveStateDecision>();
    kinds.addDecision<ActionPatrolDone>();
    kinds.addAction<ChaseAction>();
    kinds.addAction<PatrolAction>();
    kinds.addAction<PatrolWriter>();
    kinds.addAction<AttackAction>();
    kinds.addAction<InvesAction>();
    kinds.addAction<PointAction>();
    kinds.addAction<PoseAction>();
    kinds.addAction<DoorAction>();
    kinds.addAction<DoorWriter>();
}
