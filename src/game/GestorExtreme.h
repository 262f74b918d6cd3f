#pragma once

#include <vector>

#include "platform/render/MaterialName.h"
#include "platform/render/ShaderKindName.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class SceneObject;
}

// The darkness mode of the highest level: the house's materials take the
// darkness shader (no highlights, no gloss) and the lantern is lit; on the
// other levels they keep the normal shader and the lantern is put away.
// The materials are shared, so the change shows on everything using them.
class GestorExtreme : public dusk::Component {
    DUSK_COMPONENT(GestorExtreme)
public:
    static void describe(dusk::TypeBuilder<GestorExtreme>& t);

    void start() override;

    void Oscuridad();
    void NoOscuridad();

    std::vector<dusk::MaterialName> oscurosExtreme;
    dusk::ShaderKind newShader = dusk::ShaderKind::LitDarkness;
    dusk::ShaderKind mobileShader = dusk::ShaderKind::Lit;
    int dificil = 0;
    dusk::Ref<dusk::SceneObject> lantern;

private:
    template <class Change>
    void eachMaterial(Change&& change);
};
