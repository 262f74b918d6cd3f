#pragma once

namespace dusk {

class ComponentRegistry;

// Camera, CameraShake, MeshFilter, MeshRenderer, Light, RenderSettings, ParticleSystem, WorldText.
void registerRenderComponents(ComponentRegistry& registry);

} // namespace dusk
