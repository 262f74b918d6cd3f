/*
 * Works out once a frame which listening renderers some camera sees, and tells their objects about
 * changes. render() collects the camera volumes, refreshes the listener list if the world or the
 * components changed, compares each result with the renderer's visible_ flag, and queues the
 * differences. notify() runs last, so handlers cannot disturb the loops. The listeners are plain
 * pointers that rely on the refresh, while queued changes and shown renderers are kept as Ref and
 * checked before use.
 */
#include "platform/render/RenderVisibility.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/OperationCall.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

RenderVisibility::RenderVisibility(Runtime& runtime, RenderWorld& world) : runtime_(runtime), world_(world) {
    runtime_.addSystem(this);
}

RenderVisibility::~RenderVisibility() { runtime_.removeSystem(this); }

void RenderVisibility::render() {
    takeCameras();
    changes_.clear();
    // Both counters start at UINT64_MAX, so the first frame builds the list.
    if (listedAtMembers_ != world_.memberChanges() || listedAtComponents_ != runtime_.componentChanges())
        listListeners();
    for (MeshRenderer* r : listeners_) {
        const bool now = seen(*r);
        if (now == r->visible_) continue;
        r->visible_ = now;
        changes_.push_back({r, now});
        if (now) shown_.emplace_back(r);
    }
    // Renderers switched off (or their object deactivated or on its way out)
    // while seen; an object being destroyed is not told.
    for (const Ref<MeshRenderer>& ref : shown_) {
        MeshRenderer* r = ref.get();
        // A disabled renderer has left the world and with it listeners_, so the loop above no
        // longer reaches it; shown_ still does.
        if (r == nullptr || !r->visible_ || r->isActiveAndEnabled()) continue;
        r->visible_ = false;
        if (!r->object().destroyRequested()) changes_.push_back({ref, false});
    }
    // Also drops renderers that merely left the view, whose flag the first loop cleared. Without
    // this, one that comes and goes would be added again each time.
    std::erase_if(shown_, [](const Ref<MeshRenderer>& ref) { return !ref || !ref->visible_; });
    notify();
}

void RenderVisibility::takeCameras() {
    cameras_.clear();
    for (const Camera* c : world_.all<Camera>()) {
        CameraView view = c->view();
        if (!view.enabled) continue;
        // A window sets the aspect from its target each frame; headless the
        // camera keeps the one it has.
        if (view.aspect <= 0.0f) view.aspect = 16.0f / 9.0f;
        cameras_.push_back({view, Frustum(view.viewProjection())});
    }
}

void RenderVisibility::listListeners() {
    // The counters are stored with the list they describe; the next change to either makes
    // render() build it again.
    listedAtMembers_ = world_.memberChanges();
    listedAtComponents_ = runtime_.componentChanges();
    listeners_.clear();
    for (MeshRenderer* r : world_.all<MeshRenderer>()) {
        if (listens(r->object())) listeners_.push_back(r);
    }
}

bool RenderVisibility::listens(const SceneObject& object) const {
    const auto& components = object.components();
    // One component with either operation is enough, so an object that handles only one of the two
    // notices is still tested.
    return std::any_of(components.begin(), components.end(), [&](const auto& c) {
        const ComponentType* type = runtime_.registry().find(c->typeName());
        return type != nullptr && (type->operation("OnBecameVisible") != nullptr || type->operation("OnBecameInvisible") != nullptr);
    });
}

bool RenderVisibility::seen(MeshRenderer& renderer) const {
    if (cameras_.empty()) return false;
    MeshFilter* filter = renderer.filter();
    if (filter == nullptr || renderer.drawnMaterial() == nullptr) return false;
    const Aabb& local = filter->localBounds();
    if (local.empty()) return false;
    const int layer = renderer.object().layer();
    // The box is moved to world space once, then tested against the cameras until one sees it.
    const Aabb bounds = local.transformed(renderer.transform().localToWorld());
    for (const CameraVolume& c : cameras_) {
        if (c.view.drawsLayer(layer) && c.frustum.intersects(bounds)) return true;
    }
    return false;
}

void RenderVisibility::notify() {
    // After the pass: a handler may enable, disable or add renderers.
    for (const Change& change : changes_) {
        // An earlier handler in this loop may have destroyed the renderer.
        MeshRenderer* r = change.renderer.get();
        if (r == nullptr) continue;
        callOnObject(runtime_, r->object(), change.visible ? "OnBecameVisible" : "OnBecameInvisible", {});
    }
}

} // namespace dusk
