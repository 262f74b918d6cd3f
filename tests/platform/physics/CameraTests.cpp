/*
 * Checks the mapping between viewport coordinates and world space, and the life of a camera shake.
 * The ray tests build a CameraRays from a position, a rotation and a CameraDescription, then
 * compare its rays and points with values worked out by hand; viewport (0, 0) is the bottom left
 * and (1, 1) the top right. The shake test drives a CameraShake frame by frame, once with a
 * duration that runs out and once without an end.
 */
#include "platform/physics/CameraRays.h"
#include "platform/physics/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dusk {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CameraRays, CentreAndEdgesFollowFieldOfViewAndAspect) {
    CameraDescription camera;
    camera.fieldOfView = 90.0f;
    camera.aspect = 2.0f;
    camera.nearClip = 0.5f;
    const CameraRays rays({1, 2, 3}, glm::quat(1, 0, 0, 0), camera);

    const Ray centre = rays.viewportPointToRay({0.5f, 0.5f});
    // Rays start on the near plane, not at the camera: z is 3 + 0.5 = 3.5.
    expectNear(centre.origin, {1, 2, 3.5f});
    expectNear(centre.direction, {0, 0, 1});

    // Top edge: 45 degrees up; right edge: tan = aspect.
    expectNear(rays.viewportPointToRay({0.5f, 1.0f}).direction, glm::normalize(glm::vec3(0, 1, 1)));
    expectNear(rays.viewportPointToRay({1.0f, 0.5f}).direction, glm::normalize(glm::vec3(2, 0, 1)));
    expectNear(rays.viewportPointToRay({0.0f, 0.0f}).direction, glm::normalize(glm::vec3(-2, -1, 1)));
    // At depth 2 the half height is 2 * tan 45 = 2 and the half width 2 * 2 = 4, so the top left
    // corner lies at (-3, 4, 5).
    expectNear(rays.viewportToWorldPoint({0.0f, 1.0f}, 2.0f), {1 - 4, 2 + 2, 5});
}

TEST(CameraRays, RotationTurnsRaysTheGameWay) {
    const CameraDescription camera;
    struct Case {
        const char* name;
        glm::quat rotation;
        glm::vec3 forward;
    };
    const Case cases[] = {
        {"yaw 90 looks along +x", glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), {1, 0, 0}},
        {"pitch 30 looks down", glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)),
         {0, -0.5f, std::sqrt(3.0f) / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CameraRays rays({0, 0, 0}, c.rotation, camera);
        expectNear(rays.viewportPointToRay({0.5f, 0.5f}).direction, c.forward);
    }
}

TEST(CameraRays, WorldToViewportInvertsViewportToWorld) {
    CameraDescription camera;
    camera.aspect = 1.5f;
    const glm::quat rotation = glm::angleAxis(glm::radians(-35.0f), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(12.0f), glm::vec3(1, 0, 0));
    const CameraRays rays({3, 1, -2}, rotation, camera);
    // The last point lies outside the viewport, so the round trip also shows that neither
    // direction clamps to 0..1.
    for (const glm::vec3 p : {glm::vec3(0.5f, 0.5f, 2), glm::vec3(0.1f, 0.9f, 7), glm::vec3(1.2f, -0.3f, 0.4f)}) {
        const glm::vec3 world = rays.viewportToWorldPoint({p.x, p.y}, p.z);
        expectNear(rays.worldToViewportPoint(world), p);
    }
    // Four units behind the camera the depth has to come out negative, which is how a caller tells
    // such a point from a visible one.
    EXPECT_LT(rays.worldToViewportPoint(glm::vec3(3, 1, -2) - rotation * glm::vec3(0, 0, 4)).z, 0.0f);
}

TEST(CameraShake, ShakesWithinItsAmplitudeUntilItsDurationEnds) {
    CameraShake shake;
    EXPECT_EQ(shake.update(0.02f), glm::vec3(0.0f));
    shake.setAmplitude(0.05f);
    shake.start(0.19f);
    bool moved = false;
    int frames = 0;
    while (shake.enabled()) {
        const glm::vec3 offset = shake.update(0.02f);
        // The amplitude bounds each axis on its own, so the longest offset is the cube's diagonal,
        // 0.05 * sqrt(3), about 0.087.
        EXPECT_LE(glm::length(offset), 0.05f * std::sqrt(3.0f) + 1e-5f);
        moved = moved || glm::length(offset) > 1e-3f;
        ++frames;
        ASSERT_LT(frames, 100);
    }
    EXPECT_TRUE(moved);
    // 0.19 / 0.02 is 9.5, so the tenth update is the one that ends the shake.
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(shake.offset(), glm::vec3(0.0f));

    shake.setDuration(0.0f); // until switched off
    shake.setEnabled(true);
    for (int i = 0; i < 200; ++i) shake.update(0.02f);
    EXPECT_TRUE(shake.enabled());
    shake.setEnabled(false);
    EXPECT_EQ(shake.update(0.02f), glm::vec3(0.0f));
}

} // namespace
} // namespace dusk
