#pragma once

namespace dusk {

// What a camera is, as the game sets it and the renderer reads it.
struct CameraDescription {
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float aspect = 16.0f / 9.0f; // width / height
};

} // namespace dusk
