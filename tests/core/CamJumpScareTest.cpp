/*
 * Runs the camera through a jump scare frame by frame: the flight to a mount, the hit that shakes
 * and drops it, and the return to the player's eyes. The tests start a phase with a call on the
 * controller, advance the runtime by a known number of frames and then look at parent, position,
 * shake and field of view. Since the phases depend on time, frame counts add up within a test and
 * the order of calls matters. A second fixture adds a floor, a rigid body and a collider so that
 * the drop is simulated.
 */
#include <gtest/gtest.h>

#include "core/CameraFixture.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/physics/PhysicsSystem.h"

namespace veldrift {
namespace {

namespace math = dusk::math;

class CamJumpScareTest : public ::testing::Test, public test::CameraFixture {
protected:
    CamJumpScareTest() {
        mount = &runtime.createObject("CreatureMount")->transform();
        // The mount stands away from the eyes and is turned, so both the position and the rotation
        // have a real way to go: from (0, 1.6, 0) to (4, 1, 6) is about 7.2 units.
        mount->setPositionAndRotation({4.0f, 1.0f, 6.0f}, math::fromEuler({10.0f, 180.0f, 0.0f}));
        cam->posCamera = mount;
        // One frame puts the camera on the eyes, which is where the flights start from.
        frames(1);
    }
    float toMount() const { return glm::distance(camTransform().position(), mount->position()); }

    dusk::Transform* mount = nullptr;
    dusk::LogCapture log;
};

TEST_F(CamJumpScareTest, TheScareFliesTheCameraOntoTheMountInItsTime) {
    cam->PrePreJump();
    cam->PrePreJump();  // a repeated call replaces the flight, it does not run a second one
    EXPECT_FALSE(cam->canLook);
    EXPECT_TRUE(cam->jumpscare);
    float last = toMount();
    int flightFrames = 0;
    // The flight counts as over once the camera hangs under the mount. The limit of 100 frames
    // ends the loop if that does not happen, and the count check below then fails.
    while (camTransform().parent() != mount && flightFrames < 100) {
        frames(1);
        player->translate({0.0f, 0.0f, 0.1f});  // the eyes move on; the camera no longer follows them
        // The distance may not grow between frames, apart from rounding. A camera still pulled to
        // the moving eyes would break this.
        EXPECT_LE(toMount(), last + 1e-5f) << flightFrames;
        last = toMount();
        ++flightFrames;
    }
    // 0.35 s of frames after the short first wait, then parked.
    EXPECT_NEAR(flightFrames, 23, 1);
    EXPECT_EQ(camTransform().localPosition(), glm::vec3(0.0f));
    EXPECT_LT(math::angleBetween(camTransform().rotation(), mount->rotation()), 1e-3f);
    EXPECT_GT(cam->elapsedTime, 0.0f);
    frames(1);
    EXPECT_EQ(cam->elapsedTime, 0.0f);  // ready for the next scare
    frames(10);
    EXPECT_EQ(camTransform().parent(), mount);
}

TEST_F(CamJumpScareTest, TheHitShakesAndDropsTheCameraThenTheEndGivesTheViewBack) {
    cam->PrePreJump();
    // 30 frames are half a second, longer than the flight of about 23 frames, so the hit finds the
    // camera already parked on the mount.
    frames(30);
    // A value other than 60 makes it visible when the normal view is restored.
    camera->fieldOfView = 35.0f;
    cam->PrevJump();
    EXPECT_EQ(camTransform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(camTransform().position(), mount->position()), 0.0f, 1e-5f);
    EXPECT_TRUE(log.contains("Paso CamMueve"));
    EXPECT_TRUE(shake->enabled());
    EXPECT_TRUE(cam->jumpscare);

    frames(4);  // 0.067 s
    EXPECT_FALSE(cam->jumpscare);
    EXPECT_FALSE(cam->canLook);
    EXPECT_TRUE(shake->enabled());
    // Frames add up from the hit: 4 + 16 = 20 frames, a third of a second.
    frames(16);  // 0.33 s
    EXPECT_FALSE(shake->enabled());
    EXPECT_EQ(camera->fieldOfView, 35.0f);
    // 20 + 64 = 84 frames, 1.4 s after the hit.
    frames(64);  // 1.4 s
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_FALSE(cam->canLook);  // still taken over until the attack ends

    cam->AfterJump();
    EXPECT_TRUE(log.contains("Fin CamMueve"));
    EXPECT_TRUE(cam->canLook);
    EXPECT_FALSE(cam->jumpscare);
    frames(1);
    EXPECT_NEAR(glm::distance(camTransform().position(), eyes->position()), 0.0f, 1e-5f);
}

TEST_F(CamJumpScareTest, WithoutAMountTheScareLeavesTheCameraWhereItIs) {
    cam->posCamera = nullptr;
    const glm::vec3 before = camTransform().position();
    cam->PrePreJump();
    frames(30);
    EXPECT_EQ(camTransform().position(), before);
    EXPECT_EQ(camTransform().parent(), nullptr);
    EXPECT_TRUE(log.contains("CamController:: no posCamera to fly the camera to"));
}

TEST_F(CamJumpScareTest, TheTrembleShakesBrieflyThenNarrowsTheView) {
    camTransform().setParent(mount, true);
    cam->TiemBla();
    EXPECT_TRUE(shake->enabled());
    frames(6);  // 0.1 s: the 0.07 s shake is over by itself
    EXPECT_FALSE(shake->enabled());
    EXPECT_EQ(camTransform().parent(), mount);
    // 13 frames in all, about 0.22 s: the camera leaves the mount somewhere between 0.1 s and
    // here.
    frames(7);
    EXPECT_EQ(camTransform().parent(), nullptr);
    EXPECT_EQ(camera->fieldOfView, 30.0f);

    cam->ShakeLol();
    EXPECT_TRUE(shake->enabled());
    EXPECT_EQ(shake->duration, 0.2f);
}

// The hit drops the camera as a loose body onto a floor, and the end of the
// attack carries it again.
class CamHitTest : public CamJumpScareTest {
protected:
    CamHitTest() {
        dusk::SceneObject* floor = runtime.createObject("Floor");
        floor->transform().setPosition({0.0f, -0.5f, 0.0f});
        floor->addComponent<dusk::BoxCollider>()->size = {20.0f, 1.0f, 20.0f};
        // The object is inactive while the body and the collider are added, so it comes back with
        // the body already kinematic and the collider off.
        cameraObject->setActive(false);
        body = cameraObject->addComponent<dusk::Rigidbody>();
        body->setKinematic(true);
        box = cameraObject->addComponent<dusk::BoxCollider>();
        box->size = glm::vec3(0.3f);
        box->setEnabled(false);
        cameraObject->setActive(true);
        cam->ragDoll = body;
        cam->cub1 = box;
        frames(1);
    }

    // A member of the derived class, so it exists before the constructor body adds colliders and
    // is destroyed before the runtime it refers to.
    dusk::PhysicsSystem physics{runtime};
    dusk::Rigidbody* body = nullptr;
    dusk::BoxCollider* box = nullptr;
};

TEST_F(CamHitTest, TheCameraFallsToTheFloorAndIsCarriedAgainAfterTheAttack) {
    cam->PrevJump();
    frames(2);
    EXPECT_TRUE(body->isKinematic());  // the hit's first moment only shakes
    EXPECT_NEAR(camTransform().position().y, 1.6f, 0.1f);
    frames(3);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(box->enabled());
    frames(90);
    // A 0.3 cube at rest on a floor whose top is at 0 has its centre at 0.15.
    EXPECT_NEAR(camTransform().position().y, 0.15f, 0.1f);  // lying on the floor

    cam->AfterJump();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(box->enabled());
    frames(30);
    EXPECT_NEAR(glm::distance(camTransform().position(), eyes->position()), 0.0f, 1e-4f);
}

} // namespace
} // namespace veldrift
