/*
 * Breaks the kitchen or cellar window on request and picks the direction of the kitchen jump.
 * awake() offers the object as GestorVentanaLink, through which DisparoCocina and DispSotano can
 * be called. Each hides the intact pane, sets off the break animation and activates the jump's
 * objects. Ventana is a later, separate step that hands over to AnimaSalto. Scene references are
 * checked one by one, so a window with some left empty still does the rest.
 */
#include "interaction/GestorVentana.h"

#include "core/VeliPlayer.h"
#include "interaction/AnimaSalto.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

void GestorVentana::describe(dusk::TypeBuilder<GestorVentana>& t) {
    using G = GestorVentana;
    t.field("punto1", &G::punto1)
        .field("punto2", &G::punto2)
        .field("player", &G::player)
        .field("animVd", &G::animVd)
        .field("VtnCristal", &G::VtnCristal)
        .field("objCristal", &G::objCristal)
        .field("cristCocina", &G::cristCocina)
        .field("VtnCristalSalto", &G::VtnCristalSalto)
        .field("interacWd", &G::interacWd)
        .field("VtnCristalSotan", &G::VtnCristalSotan)
        .field("saltoSotano", &G::saltoSotano)
        .field("aniCrisSotano", &G::aniCrisSotano)
        .field("VtnCristalSotano", &G::VtnCristalSotano)
        .operation("DisparoCocina", &G::DisparoCocina)
        .operation("DispSotano", &G::DispSotano)
        .operation("Ventana", &G::Ventana);
}

void GestorVentana::awake() { runtime().links().provide<GestorVentanaLink>(*this); }

void GestorVentana::DisparoCocina() {
    // Only the pane's renderer is turned off; its object stays active.
    if (VtnCristal) VtnCristal->setEnabled(false);
    if (objCristal) objCristal->setActive(true);
    if (cristCocina) cristCocina->SetTrigger("roto");
    if (VtnCristalSalto) {
        VtnCristalSalto->setActive(true);
        VtnCristalSalto->setLayer(0);
        // The object is shown but its box is switched off, so that collider no longer blocks or
        // catches anything.
        if (auto* box = VtnCristalSalto->getComponent<dusk::BoxCollider>()) box->setEnabled(false);
    }
    if (interacWd) interacWd->setActive(true);
}

void GestorVentana::DispSotano() {
    if (VtnCristalSotan) VtnCristalSotan->setEnabled(false);
    if (saltoSotano) saltoSotano->setActive(true);
    if (VtnCristalSotano) VtnCristalSotano->setActive(true);
    if (aniCrisSotano) aniCrisSotano->SetTrigger("roto");
}

// A player as far from both sides jumps from the second. The player is made
// by the core at start, so a scene may leave `player` for the live one.
void GestorVentana::Ventana() {
    const veldrift::VeliPlayer* live = veldrift::VeliPlayer::Instance();
    // An authored player wins over the live one; with neither, no jump starts.
    const dusk::Transform* who = player ? player.get() : (live != nullptr ? &live->transform() : nullptr);
    if (who == nullptr || !punto1 || !punto2 || !animVd) return;
    const glm::vec3 at = who->position();
    // A player 2 units from punto1 and 5 from punto2 takes Cocina1; at 5 and 2 it is Cocina2.
    if (glm::distance(at, punto1->position()) < glm::distance(at, punto2->position())) {
        animVd->Cocina1();
    } else {
        animVd->Cocina2();
    }
}
