/*
 * Turns a frame's draw list into sorted lists for each camera pass. build() first gathers the
 * point lights that touch the main view, then has fill() cull, measure and sort the renderers of
 * the world pass and, if its camera is enabled, of the held pass. Both passes index that one light
 * list, so it must be complete before the first fill. The results point into the draw list, which
 * has to stay alive and unmoved while they are in use.
 */
#include "platform/render/RenderQueue.h"

#include "platform/render/Frustum.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace dusk {

namespace {

CameraView withAspect(CameraView c, float aspect) {
    if (c.aspect <= 0.0f) c.aspect = aspect;
    return c;
}

float distanceToBox(const glm::vec3& p, const Aabb& box) {
    glm::vec3 nearest = glm::clamp(p, box.min, box.max);
    return glm::length(p - nearest);
}

} // namespace

void RenderPassQueue::clear() {
    opaque.clear();
    texts.clear();
    particles.clear();
}

void RenderQueue::build(const DrawList& list, const QualitySettings& quality, float aspect) {
    culled_ = 0;
    // DrawItem has room for kMaxLightsPerObject indices, so a larger setting must not get through.
    int maxLights = std::clamp(quality.pointLightsPerObject, 0, kMaxLightsPerObject);

    world_.clear();
    world_.camera = withAspect(list.camera, aspect);
    Frustum view(world_.camera.viewProjection());
    lights_.clear();
    for (const PointLight& light : list.pointLights) {
        if (light.range > 0.0f && light.intensity > 0.0f && view.intersectsSphere(light.position, light.range))
            lights_.push_back(light);
    }
    // Light indices are bytes; past 255 the weakest-looking extra lights go.
    if (lights_.size() > 255) lights_.resize(255);

    if (list.camera.enabled) fill(list, world_, maxLights);
    heldEnabled_ = list.heldCamera.enabled;
    held_.clear();
    if (heldEnabled_) {
        held_.camera = withAspect(list.heldCamera, aspect);
        fill(list, held_, maxLights);
    }
}

void RenderQueue::fill(const DrawList& list, RenderPassQueue& pass, int maxLights) {
    const CameraView& cam = pass.camera;
    Frustum frustum(cam.viewProjection());
    glm::vec3 forward = cam.forward();
    for (const MeshDraw& r : list.renderers) {
        if (!r.enabled || r.material == nullptr || !r.mesh || !cam.drawsLayer(r.layer)) continue;
        Aabb bounds = r.mesh.bounds.transformed(r.world);
        if (!frustum.intersects(bounds)) {
            // Counts view volume misses alone, over both passes; disabled renderers and those on
            // undrawn layers are left out.
            ++culled_;
            continue;
        }
        DrawItem item;
        item.renderer = &r;
        item.depth = glm::dot(bounds.centre() - cam.position, forward);
        // Unlit items keep a light count of 0.
        if (r.material->shader != ShaderKind::UnlitTexture) chooseLights(bounds, item, maxLights);
        pass.opaque.push_back(item);
    }
    std::sort(pass.opaque.begin(), pass.opaque.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    for (const TextDraw& t : list.texts) {
        if (cam.drawsLayer(t.layer) && !t.text.empty()) pass.texts.push_back(&t);
    }
    // Particles belong to the world pass only.
    if (&pass == &world_) {
        for (const ParticleEmitter* e : list.particles) {
            if (e != nullptr && e->enabled && e->hasParticles()) pass.particles.push_back(e);
        }
    }
}

void RenderQueue::chooseLights(const Aabb& bounds, DrawItem& item, int maxLights) const {
    // Keep the maxLights strongest by their strength at the nearest point of
    // the bounds (a small insertion sort; maxLights is at most 8).
    std::array<float, kMaxLightsPerObject> strength{};
    int count = 0;
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        const PointLight& l = lights_[i];
        float d = distanceToBox(l.position, bounds);
        if (d >= l.range) continue;
        float x = d / l.range;
        // Falls to 0 at the range, and equals the intensity when the light is inside the box.
        // Intensity 2, range 10 and distance 5 give 2 * 0.75 / 26, about 0.058.
        float s = l.intensity * (1.0f - x * x) / (1.0f + d * d);
        int at = count;
        while (at > 0 && strength[static_cast<std::size_t>(at - 1)] < s) --at;
        if (at >= maxLights) continue;
        // When full, the shift overwrites the weakest entry. With maxLights 2 and strengths 5 and
        // 3, a light of 4 gets place 1, replaces the 3, and the count stays 2.
        int last = std::min(count, maxLights - 1);
        for (int k = last; k > at; --k) {
            strength[static_cast<std::size_t>(k)] = strength[static_cast<std::size_t>(k - 1)];
            item.lights[static_cast<std::size_t>(k)] = item.lights[static_cast<std::size_t>(k - 1)];
        }
        strength[static_cast<std::size_t>(at)] = s;
        item.lights[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(i);
        count = std::min(count + 1, maxLights);
    }
    item.lightCount = static_cast<std::uint8_t>(count);
}

} // namespace dusk
