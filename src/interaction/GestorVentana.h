#pragma once

#include "core/GestorVentanaLink.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class AnimaSalto;

namespace dusk {
class Animator;
class MeshRenderer;
class SceneObject;
class Transform;
}

// The two windows a shot breaks open, the kitchen's and the cellar's: the
// glass shatters and the jump through is revealed; the kitchen jump is
// taken from the nearer side.
class GestorVentana : public dusk::Component, public GestorVentanaLink {
    DUSK_COMPONENT(GestorVentana)
public:
    static void describe(dusk::TypeBuilder<GestorVentana>& t);

    void awake() override;

    void DisparoCocina() override;
    void DispSotano() override;
    void Ventana();

    dusk::Ref<dusk::Transform> punto1;
    dusk::Ref<dusk::Transform> punto2;
    dusk::Ref<dusk::Transform> player;
    dusk::Ref<AnimaSalto> animVd;
    dusk::Ref<dusk::MeshRenderer> VtnCristal;
    dusk::Ref<dusk::SceneObject> objCristal;
    dusk::Ref<dusk::Animator> cristCocina;
    dusk::Ref<dusk::SceneObject> VtnCristalSalto;
    dusk::Ref<dusk::SceneObject> interacWd;
    dusk::Ref<dusk::MeshRenderer> VtnCristalSotan;
    dusk::Ref<dusk::SceneObject> saltoSotano;
    dusk::Ref<dusk::Animator> aniCrisSotano;
    dusk::Ref<dusk::SceneObject> VtnCristalSotano;
};
