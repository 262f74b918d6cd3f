#pragma once

#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace dusk {

class Camera;
class Light;
class MaterialLibrary;
class MeshCache;
class MeshRenderer;
class ParticleSystem;
class RenderSettings;
class Runtime;
class WorldText;

// The live render components of the running scenes and the graphics
// settings, kept the same with or without a GPU: the components join it when
// they are enabled and leave when disabled, so the headless game keeps all
// of their state and a window only adds the drawing (RenderSystem).
class RenderWorld {
public:
    explicit RenderWorld(MaterialLibrary& materials) : materials_(materials) {}

    MaterialLibrary& materials() { return materials_; }

    // What a component calls from onEnable / onDisable; null when the
    // runtime has no render world (tests of other modules).
    template <class T>
    static RenderWorld* join(T& component, Runtime& runtime);
    template <class T>
    static void leave(RenderWorld*& world, T& component) {
        if (world != nullptr) {
            std::erase(world->listOf<T>(), &component);
            ++world->memberChanges_;
        }
        world = nullptr;
    }

    // Changes whenever a component joins or leaves.
    std::uint64_t memberChanges() const { return memberChanges_; }

    template <class T>
    const std::vector<T*>& all() const { return const_cast<RenderWorld*>(this)->listOf<T>(); }

    // The scene's lighting and fog: the first enabled RenderSettings, or null.
    RenderSettings* settings() const { return settings_.empty() ? nullptr : settings_.front(); }

    // The enabled cameras, lowest depth first (the order they draw in).
    const std::vector<Camera*>& camerasByDepth();

    // Graphics quality level (0..2) and anti-aliasing samples (0 or 4); a
    // renderer applies them, the headless game only remembers them.
    int qualityLevel = 2;
    int antiAliasing = 0;

    // Fills `list` with what the cameras see this frame: the lowest-depth
    // camera draws the world, the next one (the held-object camera) draws
    // its layers over it. `screen` is the target in pixels.
    void fill(DrawList& list, MeshCache& meshes, glm::vec2 screen);

private:
    template <class T>
    std::vector<T*>& listOf() {
        if constexpr (std::is_same_v<T, Camera>) return cameras_;
        else if constexpr (std::is_same_v<T, Light>) return lights_;
        else if constexpr (std::is_same_v<T, MeshRenderer>) return renderers_;
        else if constexpr (std::is_same_v<T, ParticleSystem>) return particles_;
        else if constexpr (std::is_same_v<T, RenderSettings>) return settings_;
        else return texts_;
    }

    MaterialLibrary& materials_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<ParticleSystem*> particles_;
    std::vector<RenderSettings*> settings_;
    std::vector<WorldText*> texts_;
    std::vector<Camera*> sortedCameras_;
    std::uint64_t memberChanges_ = 0;
};

} // namespace dusk

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

template <class T>
RenderWorld* RenderWorld::join(T& component, Runtime& runtime) {
    RenderWorld* world = runtime.service<RenderWorld>();
    if (world != nullptr) {
        world->listOf<T>().push_back(&component);
        ++world->memberChanges_;
    }
    return world;
}

} // namespace dusk
