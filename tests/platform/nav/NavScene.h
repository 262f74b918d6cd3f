#pragma once

#include <functional>
#include <string>

#include "platform/nav/NavComponents.h"
#include "platform/nav/NavGeometrySource.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "support/CodeBuiltScene.h"

namespace dusk::navtest {

// A runtime with the navigation system (its bake cache in `cacheFolder`),
// for small scenes built in code and stepped at a fixed frame time.
struct NavScene : test::CodeBuiltScene<NavScene> {
    static constexpr float kFrame = 0.02f;

    explicit NavScene(const std::filesystem::path& cacheFolder) : nav(runtime, cacheFolder) {}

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
