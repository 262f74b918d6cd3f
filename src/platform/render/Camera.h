#pragma once

#include "platform/render/CameraView.h"
#include "platform/scene/ComponentRegistry.h"

namespace dusk {

class RenderWorld;

// A camera in the scene: the lens the scene authors set, placed at its
// object's world pose. The renderer draws the enabled cameras in order of
// depth (lower first) and tells each the aspect of its target.
class Camera : public Component {
    DUSK_COMPONENT(Camera)
public:
    static void describe(TypeBuilder<Camera>& t);

    void onEnable() override;
    void onDisable() override;

    // The lens at the object's current world pose.
    CameraView view() const;

    Ray viewportPointToRay(const glm::vec2& viewport) const { return view().viewportPointToRay(viewport); }
    Ray screenPointToRay(const glm::vec2& pixel) const { return view().screenPointToRay(pixel, screenSize); }
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const { return view().worldToViewportPoint(world); }
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const { return view().worldToScreenPoint(world, screenSize); }

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int cullingMask = -1; // bit n draws layer n
    int depth = 0;
    // Set by the renderer from the target it draws into.
    float aspect = 16.0f / 9.0f;
    glm::vec2 screenSize{1280.0f, 720.0f};

private:
    RenderWorld* world_ = nullptr;
};

} // namespace dusk
