/*
 * Copies the state of the enabled components into the draw list for one frame. fill() sorts the
 * cameras, gives them the target's shape, takes their views, and then adds settings, lights,
 * meshes, particles and texts. Materials and particle emitters go in as pointers to live data, so
 * the list is good only while those components and materials exist.
 */
#include "platform/render/RenderWorld.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldText.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

const std::vector<Camera*>& RenderWorld::camerasByDepth() {
    // Insertion sort: stable (equal depths keep their order), a handful of
    // cameras, and no scratch buffer to allocate every frame.
    sortedCameras_.assign(cameras_.begin(), cameras_.end());
    for (std::size_t i = 1; i < sortedCameras_.size(); ++i) {
        Camera* c = sortedCameras_[i];
        std::size_t j = i;
        for (; j > 0 && sortedCameras_[j - 1]->depth > c->depth; --j) sortedCameras_[j] = sortedCameras_[j - 1];
        sortedCameras_[j] = c;
    }
    return sortedCameras_;
}

void RenderWorld::fill(DrawList& list, MeshCache& meshes, glm::vec2 screen) {
    list.clear();
    // A target without height has no aspect, so 16:9 stands in.
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 16.0f / 9.0f;
    const std::vector<Camera*>& cameras = camerasByDepth();
    for (Camera* c : cameras) {
        // Written before view() is called below, so that the views are taken with this frame's
        // target.
        c->aspect = aspect;
        c->screenSize = screen;
    }
    list.camera = cameras.empty() ? CameraView{.enabled = false} : cameras[0]->view();
    // Only the two lowest depths are drawn; a third camera gets its aspect and size but no view in
    // the list.
    list.heldCamera = cameras.size() < 2 ? CameraView{.enabled = false} : cameras[1]->view();

    if (const RenderSettings* s = settings()) {
        list.ambient = s->ambientColour;
        list.background = s->backgroundColour;
        // The switch is folded into the mode: with fog off the density and colour still go along,
        // but the mode is Off.
        list.fog = {s->fog ? s->fogMode : FogMode::Off, s->fogDensity, s->fogColour};
    } else {
        // The list is reused, so without settings the ambient is put back to the default of a
        // fresh DrawList.
        list.ambient = DrawList{}.ambient;
        list.background = glm::vec3(0.0f);
        list.fog = {};
    }

    list.flashlight = {};
    for (const Light* l : lights_) {
        const Transform& t = l->transform();
        if (l->type == LightType::Point) {
            // Point lights are all listed; of the other lights the first to have joined becomes
            // the flashlight and later ones are ignored.
            list.pointLights.push_back({t.position(), l->colour, l->intensity, l->range});
        } else if (!list.flashlight.enabled) {
            list.flashlight = {.enabled = true, .position = t.position(), .direction = t.forward(), .colour = l->colour,
                               .intensity = l->intensity, .range = l->range, .angle = l->spotAngle,
                               .softness = l->softness};
        }
    }

    for (MeshRenderer* r : renderers_) {
        MeshFilter* filter = r->filter();
        const Material* material = r->drawnMaterial();
        if (filter == nullptr || material == nullptr) continue;
        MeshHandle mesh = meshes.get(*filter);
        if (!mesh) continue;
        // Enabled is simply true, since disabled renderers have left renderers_.
        list.renderers.push_back({mesh, material, r->transform().localToWorld(), r->object().layer(), true});
    }
    for (ParticleSystem* p : particles_) list.particles.push_back(&p->emitter());
    for (const WorldText* w : texts_) {
        list.texts.push_back({w->text, w->transform().localToWorld(), w->colour, w->size, w->align, w->object().layer(),
                              w->lit});
    }
}

} // namespace dusk
