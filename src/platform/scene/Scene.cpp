/*
 * Stores the objects of a scene in a list and keeps in each object the iterator to its own node.
 * Moving or erasing a tree first collects its members through the transforms, then uses those
 * iterators instead of searching the list. No hook runs here; the runtime calls the destruction
 * hooks before it erases.
 */
#include "platform/scene/Scene.h"

#include <iterator>

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

namespace {
void collectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    // The output doubles as the work queue, starting at the root just added, so parents come
    // before their children.
    for (size_t i = out.size() - 1; i < out.size(); ++i) {
        Transform& t = out[i]->transform();
        for (int k = 0; k < t.childCount(); ++k) out.push_back(&t.child(k)->object());
    }
}
} // namespace

Scene::~Scene() {
    // Children first would also work; unlinking keeps transforms consistent
    // while objects are freed in any order.
    for (auto& o : objects_) o->transform().children_.clear();
    objects_.clear();
}

SceneObject* Scene::createObject(std::string name) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), runtime_.nextInstanceId()));
    objects_.back()->sceneSlot_ = std::prev(objects_.end());
    return objects_.back().get();
}

SceneObject* Scene::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& o : objects_) {
        if (o->transform().parent() != nullptr || o->name() != rootName || o->destroyRequested()) continue;
        // When a root matches but the rest of the path is missing below it, the search goes on to
        // the next root of that name.
        if (Transform* t = o->transform().find(rest)) return &t->object();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (o->transform().parent() == nullptr) out.push_back(o.get());
    }
    return out;
}

void Scene::transferTree(SceneObject& root, Scene& other) {
    std::vector<SceneObject*> tree;
    collectTree(root, tree);
    for (SceneObject* o : tree) {
        // Splicing relinks the list node, so sceneSlot_ stays valid in the new list.
        other.objects_.splice(other.objects_.end(), objects_, o->sceneSlot_);
        o->scene_ = &other;
    }
}

void Scene::erase(SceneObject& root) {
    std::vector<SceneObject*> tree;
    collectTree(root, tree);
    // The tree is collected before this because clearing the children destroys the links that
    // collecting follows.
    root.transform().detachFromParent();
    for (SceneObject* o : tree) o->transform().children_.clear();
    for (SceneObject* o : tree) objects_.erase(o->sceneSlot_);
}

// Relies on createObject appending: with a count of 5 and 8 objects in the list, the last 3 go.
// The count must not exceed the list size.
void Scene::eraseCreatedSince(int count) {
    const auto first = std::next(objects_.begin(), count);
    for (auto it = first; it != objects_.end(); ++it) (*it)->transform().detachFromParent();
    for (auto it = first; it != objects_.end(); ++it) (*it)->transform().children_.clear();
    objects_.erase(first, objects_.end());
}

} // namespace dusk
