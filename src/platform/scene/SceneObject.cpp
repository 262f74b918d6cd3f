/*
 * Owns an object's components and keeps its effective activation in step with its ancestors. A
 * change of the object's own flag or of its parent leads to refreshActiveInHierarchy(), which
 * tells the runtime and then descends through the transform's children.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace dusk {

SceneObject::SceneObject(Scene& scene, std::string name, int instanceId)
    : scene_(&scene), name_(std::move(name)), instanceId_(instanceId), transform_(*this) {}

SceneObject::~SceneObject() {
    // Components go before the object's own token so that nothing they
    // release can look back at a half-dead object.
    components_.clear();
    endLife();
}

Runtime& SceneObject::runtime() const { return scene_->runtime(); }

void SceneObject::setLayer(int layer) {
    // An index outside 0 to kCount - 1 is ignored and the old layer stays.
    if (layer >= 0 && layer < Layers::kCount) layer_ = layer;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void SceneObject::onParentChanged() { refreshActiveInHierarchy(); }

void SceneObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && (parent == nullptr || parent->object().activeInHierarchy_);
    // Children depend on this object only through this flag, so an unchanged result ends the walk.
    // A child switched off itself stays false when its parent comes back, and its subtree is not
    // visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        runtime().activateObject(*this);
    } else {
        runtime().deactivateObject(*this);
    }
    for (int i = 0; i < transform_.childCount(); ++i) transform_.child(i)->object().refreshActiveInHierarchy();
}

Component* SceneObject::addComponent(std::unique_ptr<Component> component, unsigned hooks) {
    Component* c = component.get();
    c->object_ = this;
    c->runtime_ = &runtime();
    c->hooks_ = hooks;
    components_.push_back(std::move(component));
    runtime().noteComponentAdded();
    // Attached last, once the component is owned and its object, runtime and hook mask are set.
    runtime().attach(*c);
    return c;
}

Component* SceneObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (!c->destroyRequested_ && c->isOfType(typeName)) return c.get();
    }
    return nullptr;
}

} // namespace dusk
