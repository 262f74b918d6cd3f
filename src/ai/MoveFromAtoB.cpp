/*
 * Slides the object along a straight line by a fraction t that grows each frame. start turns the
 * time or speed setting into a rate, and update applies it.
 */
#include "ai/MoveFromAtoB.h"

#include "platform/base/MathUtil.h"
#include "platform/scene/Runtime.h"

void MoveFromAtoB::describe(dusk::TypeBuilder<MoveFromAtoB>& t) {
    t.field("TransformDestino", &MoveFromAtoB::TransformDestino)
        .field("UsarTiempo", &MoveFromAtoB::UsarTiempo)
        .field("Tiempo", &MoveFromAtoB::Tiempo)
        .field("Velocidad", &MoveFromAtoB::Velocidad)
        .field("rateTiempo", &MoveFromAtoB::rateTiempo)
        .field("rateVelocity", &MoveFromAtoB::rateVelocity);
}

void MoveFromAtoB::start() {
    startPos = transform().position();
    const float distance = TransformDestino ? glm::distance(startPos, TransformDestino->position()) : 0.0f;
    // A distance of 10 at speed 2 gives a span of 5 seconds and a rate of 0.2.
    const float span = UsarTiempo ? Tiempo : (Velocidad > 0.0f ? distance / Velocidad : 0.0f);
    // No time to take or no way to go: it is there at the first frame.
    if (span <= 0.0f) {
        t = 1.0f;
        return;
    }
    rate = 1.0f / span;
}

void MoveFromAtoB::update() {
    if (t > 1.0f || !TransformDestino) return;
    t += runtime().time().deltaTime() * rate;
    // The clamp lands the last step exactly on the destination though t has passed 1.
    transform().setPosition(startPos + (TransformDestino->position() - startPos) * dusk::math::clamp01(t));
}
