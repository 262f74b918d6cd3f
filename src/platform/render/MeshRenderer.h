#pragma once

#include "platform/render/Material.h"
#include "platform/render/MaterialName.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace dusk {

class MeshFilter;
class RenderWorld;

// Draws its object's MeshFilter with a material of the library, on the
// object's layer, while the component is enabled and its object active (the
// renderer switch is the component's enabled flag).
class MeshRenderer : public Component {
    DUSK_COMPONENT(MeshRenderer)
public:
    static void describe(TypeBuilder<MeshRenderer>& t);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // The shared material (changes show on every renderer using it); null
    // when the name is not in the library.
    Material* sharedMaterial() const { return shared_; }
    void setSharedMaterial(Material* material);
    // This renderer's own copy of its material, made on first use.
    Material& material();
    // What draws: the own copy when there is one, else the shared material.
    const Material* drawnMaterial() const { return own_ ? own_.get() : shared_; }

    MeshFilter* filter();

    // Whether some camera had it in view at the last render (RenderVisibility
    // keeps this for renderers whose object reacts to being seen, and tells
    // the object when it changes).
    bool isVisible() const { return visible_; }

    MaterialName materialName; // the field "material"

private:
    friend class RenderVisibility;
    Material* shared_ = nullptr;
    std::unique_ptr<Material> own_;
    Ref<MeshFilter> filter_;
    RenderWorld* world_ = nullptr;
    bool visible_ = false;
};

} // namespace dusk
