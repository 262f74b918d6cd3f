/*
 * Hands the render component types to the caller's registry, one add call for each. The registry
 * needs the complete types, so a new component takes both its include and its add line here.
 */
#include "platform/render/RenderComponents.h"

#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldText.h"

namespace dusk {

void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<Camera>();
    registry.add<CameraShake>();
    registry.add<MeshFilter>();
    registry.add<MeshRenderer>();
    registry.add<Light>();
    registry.add<RenderSettings>();
    registry.add<ParticleSystem>();
    registry.add<WorldText>();
}

} // namespace dusk
