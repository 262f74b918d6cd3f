/*
 * Gives a creature the stats that match its difficulty level. awake finds the StateController on
 * the same object; start then turns the level into a name, looks it up in the controller's graph
 * and stores the result in the controller.
 */
#include "ai/StateSetup.h"

#include "ai/AiGraph.h"
#include "ai/StateController.h"
#include "platform/base/Log.h"

void StateSetup::describe(dusk::TypeBuilder<StateSetup>& t) {
    t.field("easyStats", &StateSetup::easyStats)
        .field("normalStats", &StateSetup::normalStats)
        .field("extremStats", &StateSetup::extremStats);
}

void StateSetup::awake() { mStateCtrl = dusk::Ref<StateController>(getComponent<StateController>()); }

void StateSetup::start() {
    if (!mStateCtrl || mStateCtrl->graph.graph == nullptr) return;
    const int level = mStateCtrl->dificil;
    const std::string& name = level <= 1 ? easyStats : level == 2 ? normalStats : extremStats;
    EnemyStats* chosen = mStateCtrl->graph.graph->enemyStats(name);
    // An unknown name is logged and leaves the controller's current enemyStats in force.
    if (chosen == nullptr) {
        dusk::Log::error("StateSetup:: '" + transform().path() + "': the graph " + mStateCtrl->graph.graph->file +
                         " has no stats '" + name + "'");
        return;
    }
    mStateCtrl->enemyStats = chosen;
}
