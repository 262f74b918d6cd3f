#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/QualitySettings.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dusk {

constexpr int kMaxLightsPerObject = 8;

// One renderer that survived culling, with the point lights that reach it.
struct DrawItem {
    const MeshDraw* renderer = nullptr;
    float depth = 0.0f; // distance of the bounds' centre along the camera's forward axis
    std::uint8_t lightCount = 0;
    std::array<std::uint8_t, kMaxLightsPerObject> lights{}; // indices into the frame's light list
};

struct RenderPassQueue {
    CameraView camera;
    std::vector<DrawItem> opaque;               // front to back
    std::vector<const TextDraw*> texts;
    std::vector<const ParticleEmitter*> particles;
    void clear();
};

// The CPU half of drawing a frame: culls renderers by enabled switch, layer
// and view volume, picks for each the strongest point lights whose range
// reaches it, and orders them front to back (fewer hidden pixels shaded).
// Reused every frame; no allocation once its lists have grown.
class RenderQueue {
public:
    // `aspect` replaces the cameras' own when theirs is 0 or less.
    void build(const DrawList& list, const QualitySettings& quality, float aspect);

    const RenderPassQueue& world() const { return world_; }
    const RenderPassQueue& held() const { return held_; }
    bool hasHeldPass() const { return heldEnabled_; }
    // The point lights that touch the main view, as the items' light indices see them.
    const std::vector<PointLight>& lights() const { return lights_; }
    int culledCount() const { return culled_; }

private:
    void fill(const DrawList& list, RenderPassQueue& pass, int maxLights);
    void chooseLights(const Aabb& bounds, DrawItem& item, int maxLights) const;

    RenderPassQueue world_;
    RenderPassQueue held_;
    bool heldEnabled_ = false;
    std::vector<PointLight> lights_;
    int culled_ = 0;
};

} // namespace dusk
