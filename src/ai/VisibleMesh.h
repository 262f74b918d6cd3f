#pragma once

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

// Hides and shows the creature's body and eyes from scene events. The body
// is made of many pieces and has two eyes, so both are lists of renderers.
class VisibleMesh : public dusk::Component {
    DUSK_COMPONENT(VisibleMesh)
public:
    using Renderers = std::vector<dusk::Ref<dusk::MeshRenderer>>;

    static void describe(dusk::TypeBuilder<VisibleMesh>& t);

    void Quitalos();
    void Activalos();

    Renderers trajes;
    Renderers ojos;

private:
    void show(bool visible);
};
