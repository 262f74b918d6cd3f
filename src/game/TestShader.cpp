/*
 * Finds the named material in the library at start and switches its shader, so the change is made
 * on the material itself and not through rend.
 */
#include "game/TestShader.h"

#include <algorithm>

#include "platform/render/MaterialLibrary.h"
#include "platform/render/ShaderKindName.h"
#include "platform/scene/Runtime.h"
#include "platform/render/MeshRenderer.h"

void TestShader::start() {
    rend = getComponent<dusk::MeshRenderer>();
    dusk::MaterialLibrary* library = runtime().service<dusk::MaterialLibrary>();
    dusk::Material* material = library != nullptr ? library->find(Cambiador.name) : nullptr;
    if (material == nullptr) return;
    const auto& names = dusk::EnumTraits<dusk::ShaderKind>::names;
    const auto glow = std::find(names.begin(), names.end(), kGlowShader);
    // The position in the names list serves as the enum value, so that list must keep the enum's
    // order.
    material->shader = static_cast<dusk::ShaderKind>(glow - names.begin());
}
