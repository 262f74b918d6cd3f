/*
 * Slides a drawer between two local positions worked out before its first use. Each use picks the
 * end opposite to the current state and starts a coroutine, which swaps the prompt, plays a sound
 * and moves the drawer frame by frame. The ocupado flag guards the whole cycle, including the wait
 * of an automatic drawer.
 */
#include "interaction/TomaCajon.h"

#include <algorithm>

#include "interaction/BaseInteraccion.h"
#include "interaction/InteractionSound.h"
#include "platform/audio/KnownSound.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void TomaCajon::describe(dusk::TypeBuilder<TomaCajon>& t) {
    t.field("abreCajon", &TomaCajon::abreCajon, dusk::knownSound)
        .field("cierraCajon", &TomaCajon::cierraCajon, dusk::knownSound)
        .field("destinoX", &TomaCajon::destinoX)
        .field("destinoZ", &TomaCajon::destinoZ)
        .field("destinoY", &TomaCajon::destinoY)
        .field("automatico", &TomaCajon::automatico)
        .field("seconWait", &TomaCajon::seconWait)
        .field("abrir", &TomaCajon::abrir)
        .field("cerrar", &TomaCajon::cerrar)
        .operation("AbreCajon", &TomaCajon::AbreCajon);
}

void TomaCajon::awake() {
    miBox = getComponent<dusk::BoxCollider>();
    miInterac = getComponent<BaseInteraccion>();
    Gotoposition = transform().localPosition() + glm::vec3(destinoX, destinoY, destinoZ);
}

void TomaCajon::start() { backPosition = transform().localPosition(); }

void TomaCajon::AbreCajon() {
    if (ocupado) return;
    startRoutine(Abrete(abierto ? backPosition : Gotoposition));
}

dusk::Routine TomaCajon::Abrete(glm::vec3 newDestino) {
    // abierto still holds the state before the slide, so a drawer about to open already shows the
    // cerrar text.
    if (miInterac) miInterac->interactionString = miInterac->translate(abierto ? abrir : cerrar);
    playSound(runtime(), abierto ? abreCajon : cierraCajon);
    ocupado = true;
    currentPos = transform().localPosition();
    for (float elapsed = 0.0f; elapsed < kSlideSeconds; elapsed += runtime().time().deltaTime()) {
        transform().setLocalPosition(currentPos + (newDestino - currentPos) * std::clamp(elapsed / kSlideSeconds, 0.0f, 1.0f));
        co_await dusk::WaitFrame{};
    }
    // The loop ends before the fraction is sure to reach 1, so the exact end is set here and no
    // error builds up over repeated uses.
    transform().setLocalPosition(newDestino);
    co_await dusk::WaitFrame{};
    abierto = !abierto;
    if (abierto && automatico) {
        co_await dusk::WaitSeconds{seconWait};
        // ocupado has stayed true through the wait, so no use can interrupt it. The nested slide
        // flips abierto to false, skips this branch and clears the flag.
        startRoutine(Abrete(backPosition));
        co_return;
    }
    ocupado = false;
}

} // namespace veldrift
