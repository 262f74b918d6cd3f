#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/MeshCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/RuntimeSystem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace dusk {

class Renderer;
class RenderWorld;
struct Image;

// Draws the render world each frame with the GPU renderer: the enabled
// cameras in order of depth (the held-object camera over the world), the
// lights, fog, meshes, particles and 3-D text, then the 2-D overlay that
// painters add (HUD, menus). Without a window the game runs without this
// system and the render world only keeps its state.
class RenderSystem : public RuntimeSystem {
public:
    // The materials' textures are made from `images` (started or not).
    RenderSystem(Renderer& renderer, RenderWorld& world, std::unique_ptr<TextureImages> images);

    // The drawable size in pixels of the target the frame goes to.
    void setTargetSize(glm::ivec2 pixels) { target_ = pixels; }
    glm::ivec2 targetSize() const { return target_; }

    // Painters add screen-space drawing after the 3-D scene, in the order added.
    using OverlayPainter = std::function<void(Batch2D& overlay, glm::vec2 screen)>;
    void addOverlayPainter(OverlayPainter painter) { painters_.push_back(std::move(painter)); }

    void render() override;

    // Builds this frame's draw list without drawing (benchmarks).
    const DrawList& buildDrawList();
    // Reads back the frame just drawn (before the window swaps).
    bool captureFrame(Image& out);

    Renderer& renderer() { return renderer_; }

private:
    Renderer& renderer_;
    RenderWorld& world_;
    MeshCache meshes_;
    TextureCache textures_;
    DrawList list_;
    glm::ivec2 target_{1280, 720};
    int appliedAntiAliasing_ = -1;
    std::vector<OverlayPainter> painters_;
};

} // namespace dusk
