#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

class Runtime;
class SceneObject;

// The objects of one loaded scene (or of the set that survives scene loads).
// It owns them; the hierarchy lives in their transforms.
class Scene {
public:
    // A list, so an object leaves it in constant time and keeps the order.
    using ObjectList = std::list<std::unique_ptr<SceneObject>>;

    Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return runtime_; }

    SceneObject* createObject(std::string name);
    // "/Root/Child" (or "Root/Child"); null when any step is missing.
    SceneObject* find(std::string_view path) const;
    std::vector<SceneObject*> roots() const;
    const ObjectList& objects() const { return objects_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }

    // Moves `root` and all its descendants into `other`.
    void transferTree(SceneObject& root, Scene& other);
    // Frees an object and its descendants without any hook (used by the
    // runtime after it has run the destruction hooks, and for refused
    // scenes), in time proportional to the tree.
    void erase(SceneObject& root);
    // Frees every object created after the first `count` (a refused build).
    void eraseCreatedSince(int count);

private:
    Runtime& runtime_;
    std::string name_;
    ObjectList objects_;
};

} // namespace dusk
