#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

namespace {
void collectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) collectTree(t.child(i)->object(), out);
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
    return objects_.back().get();
}

SceneObject* Scene::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& o : objects_) {
        if (o->transform().parent() != nullptr || o->name() != rootName || o->destroyRequested()) continue;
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
        auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == o; });
        other.objects_.push_back(std::move(*it));
        objects_.erase(it);
        o->scene_ = &other;
    }
}

void Scene::erase(SceneObject& root) {
    std::vector<SceneObject*> tree;
    collectTree(root, tree);
    root.transform().detachFromParent();
    for (SceneObject* o : tree) o->transform().children_.clear();
    std::erase_if(objects_, [&](const auto& p) { return std::find(tree.begin(), tree.end(), p.get()) != tree.end(); });
}

void Scene::eraseCreatedSince(int count) {
    const auto first = objects_.begin() + count;
    for (auto it = first; it != objects_.end(); ++it) (*it)->transform().detachFromParent();
    for (auto it = first; it != objects_.end(); ++it) (*it)->transform().children_.clear();
    objects_.erase(first, objects_.end());
}

} // namespace dusk
