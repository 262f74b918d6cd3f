#pragma once

#include <glm/glm.hpp>

namespace dusk {

// Shakes a camera by a small position offset while it is on. Switched on
// with a duration it counts down and turns itself off; with duration 0 it
// shakes until switched off. The offset is deterministic in time, so frames
// replay the same way in tests.
class CameraShake {
public:
    void start(float duration) {
        enabled_ = true;
        duration_ = duration;
        elapsed_ = 0.0f;
    }
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float amplitude() const { return amplitude_; }
    void setAmplitude(float amplitude) { amplitude_ = amplitude; }

    // Advances the shake; returns the offset to add to the camera position.
    glm::vec3 update(float dt);
    glm::vec3 offset() const { return offset_; }

private:
    bool enabled_ = false;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    float amplitude_ = 0.1f;
    glm::vec3 offset_{0.0f};
};

} // namespace dusk
