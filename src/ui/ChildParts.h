#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace veldrift {

// The first T among the children of `parent` (depth first, the parent itself
// not included), or null.
template <class T>
T* firstInChildren(const dusk::Transform& parent) {
    for (int i = 0; i < parent.childCount(); ++i) {
        dusk::Transform* child = parent.child(i);
        if (T* found = child->object().template getComponent<T>()) return found;
        if (T* found = firstInChildren<T>(*child)) return found;
    }
    return nullptr;
}

// The T on the direct child called `name`, or null.
template <class T>
T* onChild(const dusk::Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        dusk::Transform* child = parent.child(i);
        if (child->object().name() == name) return child->object().template getComponent<T>();
    }
    return nullptr;
}

// Every T on the children of the parent of `self` (itself included, in
// child order); just `self` when it has no parent.
template <class T>
void collectSiblings(T& self, std::vector<dusk::Ref<T>>& out) {
    out.clear();
    const dusk::Transform* parent = self.transform().parent();
    if (parent == nullptr) {
        out.emplace_back(&self);
        return;
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        if (T* t = parent->child(i)->object().template getComponent<T>()) out.emplace_back(t);
    }
}

} // namespace veldrift
