#include <gtest/gtest.h>

#include "core/CameraFixture.h"
#include "core/DraggingZone.h"
#include "core/InputManager.h"

namespace veldrift {
namespace {

using test::CameraFixture;

dusk::ui::PointerEvent drag(glm::vec2 delta) {
    dusk::ui::PointerEvent e;
    e.delta = delta;
    return e;
}

// The same mouse or finger movement, spread over one second's frames, turns
// the view by the same angle at any frame rate: 600 px right and 300 px up at
// the default sensitivity (10.5, i.e. 0.175 degrees a pixel).
TEST(LookInput, TheSameDragTurnsTheSameAngleAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        CameraFixture f;
        DraggingZone* zone = f.runtime.createObject("LookZone")->addComponent<DraggingZone>();
        zone->onBeginDrag(drag({0.0f, 0.0f}));
        const glm::vec2 perFrame = glm::vec2(600.0f, -300.0f) / static_cast<float>(fps);  // pointer y runs down
        for (int i = 0; i < fps; ++i) {
            zone->onDrag(drag(perFrame));
            f.runtime.frame(1.0f / static_cast<float>(fps));
        }
        zone->onEndDrag(drag({0.0f, 0.0f}));
        EXPECT_NEAR(f.cam->desiredX, 105.0f, 1e-2f) << fps << " fps";
        EXPECT_NEAR(f.player->eulerAngles().y, 105.0f, 1e-2f) << fps << " fps: the root turns with the view";
        EXPECT_NEAR(f.cam->desiredY, -52.5f, 1e-2f) << fps << " fps: up is a negative pitch";
    }
}

// The pad's look stick turns at a rate: 180 degrees a second at full tilt and
// the default sensitivity, squared past a dead zone of 0.18, under the same
// rules as a drag. A pad reports a push up as a negative y.
TEST(LookInput, TheStickTurnsByRateTimesTime) {
    const struct {
        const char* what;
        glm::vec2 stick;
        int fps;
        float seconds;
        float expectedYaw;
        float expectedPitch;
        bool flipY = true;
        float sensitivity = CamController::kDefaultSensitivity;
        bool canLook = true;
        bool docked = false;
    } cases[] = {
        {"full right", {1.0f, 0.0f}, 60, 1.0f, 180.0f, 0.0f},
        {"full left at 144 fps", {-1.0f, 0.0f}, 144, 0.5f, -90.0f, 0.0f},
        {"half the travel past the dead zone: a quarter of the rate", {0.59f, 0.0f}, 30, 1.0f, 45.0f, 0.0f},
        {"drift inside the dead zone", {0.12f, -0.12f}, 60, 2.0f, 0.0f, 0.0f},
        {"up looks up", {0.0f, -1.0f}, 60, 0.25f, 0.0f, -45.0f},
        {"up with the flip off looks down", {0.0f, -1.0f}, 60, 0.25f, 0.0f, 45.0f, false},
        {"twice the sensitivity, twice the rate", {1.0f, 0.0f}, 60, 0.5f, 180.0f, 0.0f, true, 21.0f},
        {"the pitch stops at 85", {0.0f, 1.0f}, 60, 1.0f, 0.0f, 85.0f},
        {"docked, at 40", {0.0f, 1.0f}, 60, 1.0f, 0.0f, 40.0f, true, 10.5f, true, true},
        {"no look, no turn", {1.0f, 1.0f}, 60, 1.0f, 0.0f, 0.0f, true, 10.5f, false},
    };
    for (const auto& c : cases) {
        CameraFixture f;
        InputManager* input = f.runtime.createObject("Input")->addComponent<InputManager>();
        input->setFlipGamepadYAxis(c.flipY);
        f.cam->sensivityValue = c.sensitivity;
        f.cam->canLook = c.canLook;
        f.cam->docked = c.docked;
        f.runtime.input().setAxis("YoPADX", c.stick.x);
        f.runtime.input().setAxis("YoPADY", c.stick.y);
        const int frames = static_cast<int>(c.seconds * static_cast<float>(c.fps) + 0.5f);
        for (int i = 0; i < frames; ++i) f.runtime.frame(1.0f / static_cast<float>(c.fps));
        EXPECT_NEAR(f.cam->desiredX, c.expectedYaw, 0.05f) << c.what;
        EXPECT_NEAR(f.cam->desiredY, c.expectedPitch, 0.05f) << c.what;
    }
}

} // namespace
} // namespace veldrift
