#pragma once

#include "platform/render/Batch2D.h"
#include "platform/render/CameraView.h"
#include "platform/render/Lights.h"
#include "platform/render/MeshDraw.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TextDraw.h"

#include <vector>

namespace dusk {

// Everything one frame draws, filled by the scene layer and read by the
// renderer. Keep one and refill it each frame: clear() empties the lists but
// keeps their storage (and the cameras and environment), so a steady scene
// costs no allocation.
//
// The main camera draws the world; the held camera, when enabled, draws its
// layers over it after the depth buffer is cleared (the object in the hand
// never sinks into a wall). Give the two cameras disjoint culling masks.
struct DrawList {
    CameraView camera;
    CameraView heldCamera{.enabled = false};

    glm::vec3 ambient{0.03f, 0.035f, 0.05f}; // sRGB colour of the light that is everywhere
    glm::vec3 background{0.0f};              // clear colour when there is no fog (sRGB)
    std::vector<PointLight> pointLights;
    SpotLight flashlight;
    Fog fog;

    std::vector<MeshDraw> renderers;
    std::vector<const ParticleEmitter*> particles;
    std::vector<TextDraw> texts;
    Batch2D overlay; // screen-space drawing, after the 3-D passes

    void clear();
};

} // namespace dusk
