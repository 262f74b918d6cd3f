/*
 * Connects the render world to the GPU renderer. The constructor gives the caches and the material
 * library their ways to create GPU resources; each frame render() passes on changed settings, has
 * the world fill the draw list, lets the painters add the overlay, and draws.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"

namespace dusk {

RenderSystem::RenderSystem(Renderer& renderer, RenderWorld& world, std::unique_ptr<TextureImages> images)
    : renderer_(renderer), world_(world),
      meshes_([&renderer](const MeshData& m, const std::string& name) { return renderer.createMesh(m, name); },
              [&renderer](MeshHandle m) { renderer.destroyMesh(m); }),
      textures_([&renderer](const Image& i) { return renderer.createTexture(i); }, std::move(images)) {
    world_.materials().bindTextures([this](const std::string& name) { return textures_.get(name); });
}

const DrawList& RenderSystem::buildDrawList() {
    world_.fill(list_, meshes_, glm::vec2(target_));
    return list_;
}

void RenderSystem::render() {
    if (renderer_.quality().level != world_.qualityLevel) renderer_.setQualityLevel(world_.qualityLevel);
    // Compared with its own copy because the renderer stores a level of 1 as 0; the initial -1
    // makes the first frame apply the setting.
    if (appliedAntiAliasing_ != world_.antiAliasing) {
        renderer_.setAntiAliasing(world_.antiAliasing);
        appliedAntiAliasing_ = world_.antiAliasing;
    }
    buildDrawList();
    for (const OverlayPainter& paint : painters_) paint(list_.overlay, glm::vec2(target_));
    renderer_.render(list_, target_);
}

bool RenderSystem::captureFrame(Image& out) { return renderer_.captureScreen(target_, out); }

} // namespace dusk
