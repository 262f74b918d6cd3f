#pragma once

#include <functional>
#include <string>

#include "platform/nav/NavComponents.h"
#include "platform/nav/NavGeometrySource.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"

namespace dusk::navtest {

// A runtime with the navigation system (its bake cache in `cacheFolder`),
// for small scenes built in code and stepped at a fixed frame time.
struct NavScene {
    static constexpr float kFrame = 0.02f;

    explicit NavScene(const std::filesystem::path& cacheFolder) : nav(runtime, cacheFolder) {}

    SceneObject& object(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                        SceneObject* parent = nullptr) {
        SceneObject* o = runtime.createObject(name, parent != nullptr ? &parent->transform() : nullptr);
        o->transform().setPosition(position);
        return *o;
    }

    // Adds a component with its fields set before its creation hooks run,
    // as a scene file would.
    template <class T>
    T& add(SceneObject& o, const std::function<void(T&)>& setup = {}) {
        const bool active = o.activeSelf();
        o.setActive(false);
        T* c = o.addComponent<T>();
        if (setup) setup(*c);
        o.setActive(active);
        return *c;
    }

    // A solid box of `size` centred at `position`, walked as `surface` says.
    SceneObject& solid(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                       NavSurface surface = kNavSurfaceNone) {
        SceneObject& o = object(name, position);
        add<NavGeometrySource>(o, [&](NavGeometrySource& s) {
            s.size = size;
            s.surface = surface;
        });
        return o;
    }

    // The surface bakes as it is created, from the solids made before it.
    NavMeshSurface& surface() { return add<NavMeshSurface>(object("NavMesh")); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) runtime.frame(kFrame);
    }

    ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerNavComponents(r);
        return r;
    }();
    Runtime runtime{registry};
    NavSystem nav;
};

} // namespace dusk::navtest
