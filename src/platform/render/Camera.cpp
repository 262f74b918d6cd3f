/*
 * Ties a scene camera to the RenderWorld while it is enabled and, on request, copies its lens
 * fields and its object's current world pose into a CameraView, which does the projection maths.
 */
#include "platform/render/Camera.h"

#include "platform/render/RenderWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace dusk {

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("cullingMask", &Camera::cullingMask)
        .field("depth", &Camera::depth);
}

void Camera::onEnable() { world_ = RenderWorld::join(*this, runtime()); }
void Camera::onDisable() { RenderWorld::leave(world_, *this); }

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.fieldOfView = fieldOfView;
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.aspect = aspect;
    // The signed default of -1 converts to 0xFFFFFFFF, so all 32 layer bits are set.
    v.cullingMask = static_cast<std::uint32_t>(cullingMask);
    v.enabled = isActiveAndEnabled();
    return v;
}

} // namespace dusk
