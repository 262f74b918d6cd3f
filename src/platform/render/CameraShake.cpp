#include "platform/render/CameraShake.h"

#include <cmath>

namespace dusk {

void CameraShake::setEnabled(bool enabled) {
    if (enabled && !enabled_) elapsed_ = 0.0f;
    enabled_ = enabled;
    if (!enabled) offset_ = glm::vec3(0.0f);
}

glm::vec3 CameraShake::update(float dt) {
    if (!enabled_) return offset_ = glm::vec3(0.0f);
    elapsed_ += dt;
    if (duration_ > 0.0f && elapsed_ >= duration_) {
        setEnabled(false);
        return offset_;
    }
    // Three incommensurate sines per axis: an irregular tremble inside a
    // cube of half-size `amplitude` (each sum of weights is 1).
    const float t = elapsed_;
    auto wave = [t](float a, float b, float c) {
        return 0.5f * std::sin(t * a) + 0.3f * std::sin(t * b + 1.3f) + 0.2f * std::sin(t * c + 2.9f);
    };
    offset_ = amplitude_ * glm::vec3(wave(47.0f, 83.0f, 131.0f), wave(53.0f, 97.0f, 149.0f), wave(59.0f, 101.0f, 163.0f));
    return offset_;
}

} // namespace dusk
