/*
 * Each late update recovers the position without the shake, advances the clock and writes that
 * position plus a fresh offset. place() records what it wrote, and unshakenPosition() compares
 * against that record.
 */
#include "platform/render/CameraShake.h"

#include <cmath>

#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace dusk {

void CameraShake::describe(TypeBuilder<CameraShake>& t) {
    t.field("duration", &CameraShake::duration).field("amplitude", &CameraShake::amplitude);
}

void CameraShake::shakeFor(float seconds) {
    duration = seconds;
    // Reset here as well as in onEnable(), so a shake already running restarts too.
    elapsed_ = 0.0f;
    setEnabled(true);
}

void CameraShake::onDisable() {
    if (applied_ != glm::vec3(0.0f)) place(unshakenPosition(), glm::vec3(0.0f));
}

void CameraShake::lateUpdate() {
    const glm::vec3 base = unshakenPosition();
    elapsed_ += runtime().time().deltaTime();
    if (duration > 0.0f && elapsed_ >= duration) {
        // Removing the offset first leaves applied_ at zero, so onDisable() has nothing to undo.
        place(base, glm::vec3(0.0f));
        setEnabled(false);
        return;
    }
    place(base, wave(elapsed_));
}

glm::vec3 CameraShake::wave(float t) const {
    // Three incommensurate sines per axis: an irregular tremble inside a
    // cube of half-size `amplitude` (each sum of weights is 1).
    auto axis = [t](float a, float b, float c) {
        return 0.5f * std::sin(t * a) + 0.3f * std::sin(t * b + 1.3f) + 0.2f * std::sin(t * c + 2.9f);
    };
    return amplitude * glm::vec3(axis(47.0f, 83.0f, 131.0f), axis(53.0f, 97.0f, 149.0f), axis(59.0f, 101.0f, 163.0f));
}

glm::vec3 CameraShake::unshakenPosition() const {
    const glm::vec3& now = transform().localPosition();
    // With base 2 and offset 0.1, reading back 2.1 returns 2, while reading 5 means something else
    // moved the object and 5 becomes the base.
    return now == left_ ? base_ : now;
}

void CameraShake::place(const glm::vec3& base, const glm::vec3& offset) {
    applied_ = offset;
    base_ = base;
    left_ = base + offset;
    transform().setLocalPosition(left_);
}

} // namespace dusk
