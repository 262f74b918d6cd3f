#pragma once

#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace dusk {

// Shakes its object by a small position offset while it is enabled: the
// component's own enabled flag is the shake's on/off switch. With a
// duration it counts the time down and switches itself off; with duration
// 0 it shakes until switched off. The offset is deterministic in time, so
// frames replay the same way in tests.
//
// It works in late update and must come after whatever places the camera
// there (components of one object run in their order), so the offset sits
// on top of the frame's final pose. It puts the object back under its last
// offset unless something else has moved it since, so it never drifts.
class CameraShake : public Component {
    DUSK_COMPONENT(CameraShake)
public:
    static void describe(TypeBuilder<CameraShake>& t);

    // Switches the shake on (again from its beginning) for `seconds`.
    void shakeFor(float seconds);

    void onEnable() override { elapsed_ = 0.0f; }
    void onDisable() override;
    void lateUpdate() override;

    // The offset applied this frame.
    glm::vec3 offset() const { return applied_; }

    float duration = 0.0f;
    float amplitude = 0.1f;

private:
    glm::vec3 wave(float t) const;
    // The local position without this component's offset.
    glm::vec3 unshakenPosition() const;
    void place(const glm::vec3& base, const glm::vec3& offset);

    float elapsed_ = 0.0f;
    glm::vec3 applied_{0.0f};
    glm::vec3 base_{0.0f};  // the local position under the offset
    glm::vec3 left_{0.0f};  // the local position this component last set
};

} // namespace dusk
