#pragma once

#include "platform/render/MaterialName.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class MeshRenderer;
}

// Gives the material `Cambiador` the glowing look (the unlit shader, which
// shows its colour at full strength whatever the light) when the scene
// starts; `rend` is the object's own renderer.
class TestShader : public dusk::Component {
    DUSK_COMPONENT(TestShader)
public:
    static constexpr const char* kGlowShader = "UnlitTexture";

    static void describe(dusk::TypeBuilder<TestShader>& t) { t.field("Cambiador", &TestShader::Cambiador); }

    void start() override;

    dusk::MeshRenderer* rend = nullptr;
    dusk::MaterialName Cambiador;
};
