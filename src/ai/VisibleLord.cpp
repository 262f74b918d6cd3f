/*
 * Turns the renderer's visibility events into a delayed check on the creature. Going out of view
 * starts a timed routine and coming back into view cancels it; if the wait runs out, the
 * creature's state and level decide whether the player's position is reported. buscoPlayer marks a
 * wait under way and keeps a second one from starting.
 */
#include "ai/VisibleLord.h"

#include "ai/CreatureSteps.h"
#include "ai/StateController.h"
#include "core/GestorIALink.h"
#include "core/VeliPlayer.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

void VisibleLord::describe(dusk::TypeBuilder<VisibleLord>& t) {
    t.field("buscoPlayer", &VisibleLord::buscoPlayer)
        .field("controller", &VisibleLord::controller)
        .operation("OnBecameVisible", &VisibleLord::OnBecameVisible)
        .operation("OnBecameInvisible", &VisibleLord::OnBecameInvisible);
}

void VisibleLord::awake() {
    if (!controller) controller = dusk::Ref<StateController>(object().getComponentInParent<StateController>());
}

void VisibleLord::OnBecameVisible() {
    // A stopped routine does not reach its own last line, so the flag is cleared here; left set,
    // it would block the next watch.
    buscoPlayer = false;
    stopRoutine("LongTimeNosee");
}

void VisibleLord::OnBecameInvisible() {
    if (!object().activeInHierarchy() || buscoPlayer) return;
    startRoutine("LongTimeNosee", LongTimeNosee());
}

dusk::Routine VisibleLord::LongTimeNosee() {
    buscoPlayer = true;
    co_await dusk::WaitSeconds{kUnseenWatch};
    const StateController* creature = controller.get();
    const veldrift::VeliPlayer* player = CreatureSteps::player();
    // State and level are tested only now, after the wait: a creature that began to patrol in the
    // last second still qualifies.
    if (creature != nullptr && player != nullptr && creature->currentState == creature->StPatrol &&
        creature->dificil == 0) {
        dusk::Log::message("Persigue acabo");
        runtime().link<GestorIALink>().Investigando(player->transform());
    }
    buscoPlayer = false;
}
