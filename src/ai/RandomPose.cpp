/*
 * Draws one of the listed ids and hands it to the Animator beside it as an integer parameter.
 */
#include "ai/RandomPose.h"

#include "platform/anim/Animator.h"
#include "platform/scene/Runtime.h"

void RandomPose::describe(dusk::TypeBuilder<RandomPose>& t) {
    t.field("m_parameterName", &RandomPose::m_parameterName)
        .field("m_stateIDArray", &RandomPose::m_stateIDArray)
        .operation("PickPose", &RandomPose::PickPose);
}

void RandomPose::PickPose() {
    auto* animator = getComponent<dusk::Animator>();
    if (animator == nullptr) return;
    int chosen = 0;
    if (!m_stateIDArray.empty()) {
        // With four ids the draw is asked for 0 to 3, so its result indexes the list directly.
        const int last = static_cast<int>(m_stateIDArray.size()) - 1;
        chosen = m_stateIDArray[static_cast<size_t>(runtime().random().range(0, last))];
    }
    animator->SetInteger(m_parameterName, chosen);
}
