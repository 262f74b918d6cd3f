#include <gtest/gtest.h>

#include "core/CameraFixture.h"
#include "core/DraggingZone.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/base/SettingsStore.h"

namespace veldrift {
namespace {

namespace math = dusk::math;
using test::CameraFixture;

// Walks the player's root forward in update, as the movement controller does.
struct Walker : dusk::Component {
    void update() override { transform().translate({0.0f, 0.0f, 0.5f}); }
};

dusk::ui::PointerEvent drag(float dx, float dy) {
    dusk::ui::PointerEvent e;
    e.delta = {dx, dy};
    return e;
}

class CamControllerTest : public ::testing::Test, public CameraFixture {};

TEST_F(CamControllerTest, FollowsTheEyesOfTheSameFrameAndTurnsTheRootToItsYaw) {
    // The walker's object is created after the camera, so it updates later
    // in the frame; the camera still ends up on that frame's eye point.
    player->object().addComponent<Walker>();
    cam->desiredX = -30.0f;
    frames(3);
    EXPECT_NEAR(player->position().z, 1.5f, 1e-5f);
    EXPECT_NEAR(glm::distance(camTransform().position(), eyes->position()), 0.0f, 1e-5f);
    EXPECT_NEAR(player->eulerAngles().y, 330.0f, 1e-3f);
    EXPECT_NEAR(player->eulerAngles().x, 0.0f, 1e-3f);
    EXPECT_EQ(camera->fieldOfView, 60.0f);  // set when the controller is created
}

TEST_F(CamControllerTest, TurnsAThirdOfTheWayPerFrameAtSixtyFrames) {
    cam->desiredX = 90.0f;
    cam->desiredY = 30.0f;
    const glm::quat target = math::fromEuler({30.0f, 90.0f, 0.0f});
    glm::quat expected(1.0f, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        frames(1);
        expected = math::lerp(expected, target, 1.0f / 3.0f);
        EXPECT_LT(math::angleBetween(camTransform().rotation(), expected), 0.01f) << "frame " << i;
    }
    frames(60);
    EXPECT_LT(math::angleBetween(camTransform().rotation(), target), 0.01f);
}

TEST_F(CamControllerTest, DragsTurnTheLookAnglesBySensitivityPerPixel) {
    DraggingZone* zone = runtime.createObject("LookZone")->addComponent<DraggingZone>();
    cam->sensivityValue = 6.0f;  // 6 / 60 degrees a pixel

    zone->onDrag(drag(10.0f, 0.0f));  // no drag begun: ignored
    EXPECT_EQ(cam->desiredX, 0.0f);

    zone->onBeginDrag(drag(0.0f, 0.0f));
    EXPECT_TRUE(cam->draging);
    // 60 px right and 30 px up the screen (pointer y grows downward).
    zone->onDrag(drag(60.0f, -30.0f));
    EXPECT_NEAR(cam->desiredX, 60.0f * 6.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(cam->desiredY, -30.0f * 6.0f / 60.0f, 1e-4f);  // up: negative pitch

    // Pitch stops at 85 either way; yaw has no limit.
    zone->onDrag(drag(3000.0f, -3000.0f));
    EXPECT_EQ(cam->desiredY, -85.0f);
    EXPECT_NEAR(cam->desiredX, 306.0f, 1e-3f);
    zone->onDrag(drag(0.0f, 6000.0f));
    EXPECT_EQ(cam->desiredY, 85.0f);

    zone->onEndDrag(drag(0.0f, 0.0f));
    EXPECT_FALSE(cam->draging);

    // Docked, the follow step narrows the pitch to 40.
    cam->docked = true;
    frames(1);
    EXPECT_EQ(cam->desiredY, 40.0f);
}

TEST_F(CamControllerTest, WithoutLookTheViewStaysButDragsStillCount) {
    frames(1);
    const glm::quat before = camTransform().rotation();
    cam->canLook = false;
    cam->OnStartOrbit(drag(0.0f, 0.0f));
    cam->DoOrbit({120.0f, 0.0f});
    frames(5);
    EXPECT_GT(cam->desiredX, 0.0f);
    EXPECT_EQ(camTransform().rotation(), before);
    EXPECT_NEAR(player->eulerAngles().y, 0.0f, 1e-4f);
}

TEST_F(CamControllerTest, TakingTheCurrentRotationKeepsTheView) {
    EXPECT_EQ(CamController::CheckAngle(270.0f), -90.0f);
    EXPECT_EQ(CamController::CheckAngle(180.0f), 180.0f);
    EXPECT_EQ(CamController::CheckAngle(20.0f), 20.0f);

    camTransform().setEulerAngles({350.0f, 270.0f, 0.0f});
    cam->UpdateCameraToCurrentRotation();
    EXPECT_NEAR(cam->desiredX, -90.0f, 1e-3f);
    EXPECT_NEAR(cam->desiredY, -10.0f, 1e-3f);
    const glm::quat before = camTransform().rotation();
    frames(1);
    EXPECT_LT(math::angleBetween(camTransform().rotation(), before), 0.01f);
}

TEST_F(CamControllerTest, LookingAtAPointTurnsTheYawOnly) {
    frames(1);
    camTransform().setEulerAngles({20.0f, 0.0f, 5.0f});
    cam->LookAtPosition(camTransform().position() + glm::vec3(-2.0f, 5.0f, 0.0f));  // left and far above
    const glm::vec3 angles = camTransform().eulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 270.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);

    // The scare's variant turns the player's root instead and puts the camera on the eyes.
    camTransform().setPosition({9.0f, 9.0f, 9.0f});
    cam->LookAtJumpSCare(player->position() + glm::vec3(3.0f, 2.0f, 3.0f));
    EXPECT_NEAR(player->eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(player->eulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(camTransform().position(), eyes->position()), 0.0f, 1e-5f);
}

TEST_F(CamControllerTest, DockingHandsTheRotationToTheDockUntilItFinishes) {
    frames(1);
    cam->CamDocking({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(cam->canLook);
    EXPECT_FALSE(pickup->enabled());
    cam->canLook = true;  // the dock transition gives the look back while it turns the camera
    camTransform().setEulerAngles({0.0f, 45.0f, 0.0f});
    player->translate({1.0f, 0.0f, 0.0f});
    frames(1);
    EXPECT_NEAR(camTransform().eulerAngles().y, 45.0f, 1e-3f);  // position follows, rotation does not
    EXPECT_NEAR(glm::distance(camTransform().position(), eyes->position()), 0.0f, 1e-5f);
    cam->CamDockFinish();
    EXPECT_FALSE(cam->docking);
    EXPECT_NEAR(cam->desiredX, 45.0f, 1e-3f);

    cam->jumpscare = true;  // a jump scare owns the camera: docking leaves it alone
    cam->CamDocking({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(cam->docking);
}

TEST(CamControllerSensitivity, TheStoredSensitivityIsReadAtCreation) {
    const auto dir = std::filesystem::path(std::getenv("DUSK_TEST_TMP") ? std::getenv("DUSK_TEST_TMP") : "/tmp");
    const struct {
        bool stored;
        float value;
        float expected;
    } cases[] = {{false, 0.0f, 10.5f}, {true, 0.0f, 10.5f}, {true, 0.49f, 10.5f}, {true, 0.5f, 0.5f}, {true, 7.0f, 7.0f}};
    for (const auto& c : cases) {
        dusk::SettingsStore settings(dir / "camera-sensitivity-unsaved.json");
        if (c.stored) settings.setFloat("looksensitivity", c.value);
        dusk::ComponentRegistry registry;
        dusk::Runtime runtime{registry};
        runtime.setSettings(&settings);
        auto* cam = runtime.createObject("Camera")->addComponent<CamController>();
        EXPECT_EQ(cam->sensivityValue, c.expected) << c.stored << " " << c.value;
        EXPECT_EQ(CamController::Instance(), cam);
    }
}

TEST_F(CamControllerTest, TheLastControllerCreatedIsTheInstance) {
    EXPECT_EQ(CamController::Instance(), cam);
    auto* second = runtime.createObject("Second")->addComponent<CamController>();
    EXPECT_EQ(CamController::Instance(), second);
    EXPECT_NE(runtime.find("/MainCamera"), nullptr);
}

} // namespace
} // namespace veldrift
