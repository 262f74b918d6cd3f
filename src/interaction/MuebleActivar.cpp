/*
 * Turns a request to open or close into animator triggers and swaps the prompt text on both
 * handles. A request does not change cabinetOpen: that follows when setCabinetOpen() or
 * setCabinetClosed() is called, so until then it still tells the old state.
 */
#include "interaction/MuebleActivar.h"

#include "interaction/BaseInteraccion.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"

void MuebleActivar::describe(dusk::TypeBuilder<MuebleActivar>& t) {
    t.field("cerrar", &MuebleActivar::cerrar)
        .field("abrir", &MuebleActivar::abrir)
        .operation("setCabinetOpen", &MuebleActivar::setCabinetOpen)
        .operation("setCabinetClosed", &MuebleActivar::setCabinetClosed);
}

void MuebleActivar::awake() {
    // A missing child gives null, which setPrompts() skips.
    const auto handle = [this](const char* path) -> dusk::SceneObject* {
        dusk::Transform* found = transform().find(path);
        return found != nullptr ? &found->object() : nullptr;
    };
    puertaIzquirda = handle("LeftDoor/manivelaIzda");
    puertaDerecha = handle("RightDoor/manivelaDcha");
    miAnim = getComponent<dusk::Animator>();
}

void MuebleActivar::openCabinet() {
    // The closing prompt appears as soon as opening is requested, not when the animation ends.
    setPrompts(cerrar);
    drive("OpenCabinet", "CloseCabinet");
}

void MuebleActivar::closeCabinet() {
    setPrompts(abrir);
    drive("CloseCabinet", "OpenCabinet");
}

void MuebleActivar::setPrompts(const std::string& term) {
    for (const auto& handle : {puertaDerecha, puertaIzquirda}) {
        if (!handle) continue;
        if (auto* prompt = handle->getComponent<veldrift::BaseInteraccion>()) {
            prompt->interactionString = prompt->translate(term);
        }
    }
}

void MuebleActivar::drive(const char* trigger, const char* reset) {
    if (!miAnim) return;
    miAnim->SetTrigger(trigger);
    // A leftover opposite trigger could otherwise fire later and undo this request.
    miAnim->ResetTrigger(reset);
    miAnim->SetBool("ForceOpenCabinet", false);
}
