#pragma once

#include "platform/render/CameraView.h"
#include "platform/render/Frustum.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RuntimeSystem.h"

#include <cstdint>
#include <vector>

namespace dusk {

class MeshRenderer;
class RenderWorld;
class Runtime;
class SceneObject;

// Tells a renderer's object when the renderer comes into the view of some
// enabled camera, or leaves the view of every one: each frame, in the render
// phase (so headless too), the world bounds of every enabled renderer are
// tested against the view volume of each camera whose culling mask draws the
// renderer's layer. A change calls "OnBecameVisible" or "OnBecameInvisible" on
// the enabled components of the renderer's object, once; a renderer disabled
// while seen goes invisible. Only the view volume counts, walls do not hide.
// Only renderers whose object has a component taking the notices are
// tested (most of a house never asks): they are kept in a list, made again
// when a renderer joins or leaves the world or a component is added to or
// removed from any object.
class RenderVisibility final : public RuntimeSystem {
public:
    RenderVisibility(Runtime& runtime, RenderWorld& world);
    ~RenderVisibility() override;
    RenderVisibility(const RenderVisibility&) = delete;
    RenderVisibility& operator=(const RenderVisibility&) = delete;

    void render() override;

private:
    struct CameraVolume {
        CameraView view;
        Frustum frustum;
    };
    struct Change {
        Ref<MeshRenderer> renderer;
        bool visible;
    };

    void takeCameras();
    void listListeners();
    bool listens(const SceneObject& object) const;
    bool seen(MeshRenderer& renderer) const;
    void notify();

    Runtime& runtime_;
    RenderWorld& world_;
    // Scratch kept between frames, so a steady frame allocates nothing.
    std::vector<CameraVolume> cameras_;
    std::vector<MeshRenderer*> listeners_;  // the enabled renderers whose object takes the notices
    std::uint64_t listedAtMembers_ = UINT64_MAX;
    std::uint64_t listedAtComponents_ = UINT64_MAX;
    std::vector<Ref<MeshRenderer>> shown_; // the renderers flagged visible
    std::vector<Change> changes_;
};

} // namespace dusk
