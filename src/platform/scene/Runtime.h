#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/base/Random.h"
#include "platform/input/EngineInput.h"
#include "platform/scene/Journal.h"
#include "platform/scene/Layers.h"
#include "platform/scene/LinkTable.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace dusk {

class Component;
class ComponentRegistry;
class Localization;
class ObjectTemplate;
class RuntimeSystem;
class SceneLoader;
class SceneLoadOperation;
class SceneObject;
class SettingsStore;
class Transform;

// The engine's main loop and the home of the live scenes. One frame runs:
// device input and edges, fixed steps (with physics), UI events, update,
// frame routines, late update, render, end-of-frame routines, destructions,
// and a scene switch when one was asked for.
class Runtime {
public:
    explicit Runtime(const ComponentRegistry& registry);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Time& time() { return time_; }
    EngineInput& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }
    const ComponentRegistry& registry() const { return registry_; }
    Layers& layers() { return layers_; }
    // The game's random draws (seeded for repeatable runs) and its event journal.
    Random& random() { return random_; }
    Journal& journal() { return journal_; }
    SceneLoader& sceneLoader() { return *loader_; }

    // Services the game reads; set by the application (tests may leave the
    // ones they do not use unset).
    SettingsStore* settings() const { return settings_; }
    void setSettings(SettingsStore* store) { settings_ = store; }
    Localization* localization() const { return localization_; }
    void setLocalization(Localization* loc) { localization_ = loc; }
    // Engine adapters (physics world, navigation, audio, renderer...) by type,
    // so that components find the one the application runs.
    template <class T>
    void setService(T* service) {
        for (auto& entry : services_)
            if (entry.first == serviceKey<T>()) { entry.second = service; return; }
        services_.emplace_back(serviceKey<T>(), service);
    }
    template <class T>
    T* service() const {
        for (const auto& entry : services_)
            if (entry.first == serviceKey<T>()) return static_cast<T*>(entry.second);
        return nullptr;
    }
    // The scene's managers behind their typed links (see LinkTable).
    LinkTable& links() { return links_; }
    template <class Link>
    Link& link() const {
        return links_.get<Link>();
    }

    void addSystem(RuntimeSystem* system);
    void removeSystem(RuntimeSystem* system);

    void frame(float unscaledDelta);
    bool inFrame() const { return inFrame_; }

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }

    SceneObject* createObject(std::string name, Transform* parent = nullptr);
    // Builds a copy of the template and runs its creation hooks at once.
    SceneObject* instantiate(const ObjectTemplate& source, Transform* parent = nullptr);
    // Destruction takes effect at the end of the frame (or of the scene load).
    void destroy(SceneObject* object);
    void destroy(Component* component);
    void processDestroys();
    // Changes whenever a component is added to an object or removed from
    // one, so systems that keep lists by what objects hold know to look again.
    std::uint64_t componentChanges() const { return componentChanges_; }
    void noteComponentAdded() { ++componentChanges_; }
    // Keeps a root object (and its children) alive across scene loads.
    void dontDestroyOnLoad(SceneObject* object);
    SceneObject* find(std::string_view path) const;
    // The first live component of class T or of a class derived from it, in
    // either scene; by name, of the named class or one derived from it.
    template <class T>
    T* findComponent() const {
        return firstInScenes([](const SceneObject& o) { return o.getComponent<T>(); });
    }
    Component* findComponent(std::string_view typeName) const;

    // Synchronous scene switch by name (content/scenes/<name>.json). Inside
    // a frame it happens at the end of that frame. On error the current
    // scene stays and the operation reports the message.
    std::shared_ptr<SceneLoadOperation> loadScene(std::string_view name);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(std::string_view name);

    int nextInstanceId() { return nextInstanceId_++; }

    // Used by SceneObject, Component and the scene loader.
    void attach(Component& component);
    void activateObject(SceneObject& object);
    void deactivateObject(SceneObject& object);
    void enableComponent(Component& component);
    void disableComponent(Component& component);
    void awakeTree(SceneObject& root);
    void replaceActiveScene(std::unique_ptr<Scene> scene);
    void beginBuild() { ++building_; }
    void endBuild() { --building_; }

private:
    std::uint64_t componentChanges_ = 0;
    template <class T>
    static const void* serviceKey() {
        static const char key = 0;
        return &key;
    }
    // What `get` finds on the first live object that has it, active scene first.
    template <class Get>
    auto firstInScenes(Get get) const -> decltype(get(std::declval<const SceneObject&>())) {
        for (const Scene* scene : {static_cast<const Scene*>(active_.get()), &persistent_}) {
            for (const auto& o : scene->objects()) {
                if (o->destroyRequested()) continue;
                if (auto* found = get(*o)) return found;
            }
        }
        return nullptr;
    }

    void awakeComponent(Component& component);
    void runPendingStarts();
    void runHook(std::vector<Component*>& list, void (Component::*hook)());
    // Runs the hooks of every object of the trees, then frees them.
    void destroyTrees(const std::vector<SceneObject*>& roots);
    void destroyNow(Component& component);
    void unregister(const std::unordered_set<const Component*>& doomed);
    void destroyScene(Scene& scene);

    const ComponentRegistry& registry_;
    Time time_;
    EngineInput input_;
    RoutineScheduler routines_{time_};
    Layers layers_;
    Random random_;
    Journal journal_{time_};
    SettingsStore* settings_ = nullptr;
    Localization* localization_ = nullptr;
    std::vector<RuntimeSystem*> systems_;
    std::vector<std::pair<const void*, void*>> services_;
    LinkTable links_;

    Scene persistent_{*this, "DontDestroyOnLoad"};
    std::unique_ptr<Scene> active_;
    std::unique_ptr<SceneLoader> loader_;

    std::vector<Component*> fixedList_;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateList_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;
    std::vector<SceneObject*> pendingObjectDestroys_;
    std::vector<Component*> pendingComponentDestroys_;
    bool listsDirty_ = false;
    bool inFrame_ = false;
    int building_ = 0;
    int nextInstanceId_ = 1;
};

} // namespace dusk
