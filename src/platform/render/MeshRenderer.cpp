/*
 * Ties a renderer to its material and to the render world: awake looks the shared material up by
 * name, enabling joins the world and disabling leaves it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/base/Log.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderWorld.h"

namespace dusk {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) { t.field("material", &MeshRenderer::materialName); }

void MeshRenderer::awake() {
    // A material set before awake wins over the name, and an empty name gives no warning.
    if (shared_ != nullptr || materialName.name.empty()) return;
    if (auto* library = runtime().service<MaterialLibrary>()) shared_ = library->find(materialName.name);
    if (shared_ == nullptr) Log::warning("MeshRenderer: " + transform().path() + ": no material '" + materialName.name + "'");
}

void MeshRenderer::onEnable() { world_ = RenderWorld::join(*this, runtime()); }
void MeshRenderer::onDisable() { RenderWorld::leave(world_, *this); }

void MeshRenderer::setSharedMaterial(Material* material) {
    shared_ = material;
    // drawnMaterial would otherwise still prefer the old copy. References from material() end
    // here.
    own_.reset();
}

Material& MeshRenderer::material() {
    // Later changes to the shared material don't reach this copy.
    if (!own_) own_ = std::make_unique<Material>(shared_ != nullptr ? *shared_ : Material{});
    return *own_;
}

MeshFilter* MeshRenderer::filter() {
    // Looked up again while missing: a filter may be added after the renderer.
    if (!filter_) filter_ = getComponent<MeshFilter>();
    return filter_.get();
}

} // namespace dusk
