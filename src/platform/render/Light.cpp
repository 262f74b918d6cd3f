/*
 * Pairs each public field of a light with a name, and joins a render world on enabling, keeping
 * the returned pointer so that disabling leaves the same one.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderWorld.h"

namespace dusk {

void Light::describe(TypeBuilder<Light>& t) {
    t.field("type", &Light::type)
        .field("colour", &Light::colour)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .field("softness", &Light::softness);
}

void Light::onEnable() { world_ = RenderWorld::join(*this, runtime()); }
void Light::onDisable() { RenderWorld::leave(world_, *this); }

} // namespace dusk
