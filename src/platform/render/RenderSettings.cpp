/*
 * Makes a scene's settings available through the render world while the component is enabled.
 * onEnable() keeps the world it joined, which may be null, for onDisable() to leave; current()
 * asks the runtime's world and gives null when there is none.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderWorld.h"

namespace dusk {

void RenderSettings::describe(TypeBuilder<RenderSettings>& t) {
    t.field("ambientColour", &RenderSettings::ambientColour)
        .field("backgroundColour", &RenderSettings::backgroundColour)
        .field("fog", &RenderSettings::fog)
        .field("fogMode", &RenderSettings::fogMode)
        .field("fogDensity", &RenderSettings::fogDensity)
        .field("fogColour", &RenderSettings::fogColour);
}

void RenderSettings::onEnable() { world_ = RenderWorld::join(*this, runtime()); }
void RenderSettings::onDisable() { RenderWorld::leave(world_, *this); }

RenderSettings* RenderSettings::current(Runtime& runtime) {
    RenderWorld* world = runtime.service<RenderWorld>();
    return world != nullptr ? world->settings() : nullptr;
}

} // namespace dusk
