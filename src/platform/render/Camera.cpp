#include "platform/render/Camera.h"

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

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.fieldOfView = fieldOfView;
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.aspect = aspect;
    v.cullingMask = static_cast<std::uint32_t>(cullingMask);
    v.enabled = isActiveAndEnabled();
    return v;
}

} // namespace dusk
