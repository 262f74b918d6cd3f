/*
 * Ties membership in the animation system to being enabled, with the stage fixed at construction.
 * Without that system the component still enables, but only logs a warning, and disabling it does
 * nothing.
 */
#include "platform/anim/PosedComponent.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace dusk {

void PosedComponent::onEnable() {
    if (AnimationSystem* system = runtime().service<AnimationSystem>()) {
        system->add(*this, stage_);
    } else {
        Log::warning(label() + ": no animation system runs; nothing will move");
    }
}

void PosedComponent::onDisable() {
    if (AnimationSystem* system = runtime().service<AnimationSystem>()) system->remove(*this);
}

std::string PosedComponent::label() const { return std::string(typeName()) + " on " + transform().path(); }

} // namespace dusk
