/*
 * Declares the scene node that ties a transform to the components it owns, and defines the typed
 * component lookups. The lookups test the dynamic type of each component in the order added, pass
 * over those whose destruction was requested, and reach other objects through the transform's
 * parent and child links. Activation is held twice, as the object's own switch and as the cached
 * result for the whole parent chain.
 */
#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace dusk {

// Only declared here; the full type is included below the class, where the template bodies need
// it.
class Component;
class Runtime;
class Scene;

// A node of a scene: name, tag, layer, activation, a transform and an
// ordered list of components.
class SceneObject : public Lifetime {
public:
    SceneObject(Scene& scene, std::string name, int instanceId);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);
    int instanceId() const { return instanceId_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyRequested() const { return destroyRequested_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Runtime& runtime() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args);
    // Takes ownership and returns a plain pointer that stays valid while the object holds the
    // component. The hook mask comes from the caller, since the concrete type is no longer visible
    // here.
    Component* addComponent(std::unique_ptr<Component> component, unsigned hooks);

    // The first component of class T or of a class derived from it; by name,
    // of the named class or of one derived from it.
    template <class T>
    T* getComponent() const;
    Component* getComponent(std::string_view typeName) const;
    // Depth first, starting with this object: a match anywhere under the first child wins over one
    // on the second child itself.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    // Starts with this object and climbs to the root, whether or not the objects on the way are
    // active.
    template <class T>
    T* getComponentInParent() const;
    // Appends to the list without clearing it, so results of several calls can be gathered in one
    // vector.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;
    friend class SceneBuilder;

    void onParentChanged();
    void refreshActiveInHierarchy();

    Scene* scene_;
    std::list<std::unique_ptr<SceneObject>>::iterator sceneSlot_;  // where its scene holds it
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int instanceId_;
    bool activeSelf_ = true;
    // Cached: true only if this object and all its ancestors are switched on. It is changed only
    // in refreshActiveInHierarchy().
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace dusk

#include "platform/scene/Component.h"

namespace dusk {

template <class T, class... Args>
T* SceneObject::addComponent(Args&&... args) {
    // The cast needs no check, because the pointer that comes back is the T made on this line. The
    // mask is worked out here, while T is still known.
    return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...), hookMaskOf<T>()));
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_) {
        if (c->destroyRequested_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    // An inactive object hides its whole branch, itself included, as nothing below it can be
    // active in the hierarchy.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (int i = 0; i < transform_.childCount(); ++i) {
        if (T* found = transform_.child(i)->object().getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (T* found = t->object().getComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        // The destroy check matters here as well, since a component marked for destruction stays
        // in the list until it is removed.
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyRequested_) out.push_back(t);
    }
    for (int i = 0; i < transform_.childCount(); ++i) {
        transform_.child(i)->object().getComponentsInChildren<T>(out, includeInactive);
    }
}

} // namespace dusk
