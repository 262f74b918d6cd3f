/*
 * Checks the camera's directions, its conversions between world, viewport and pixel positions, and
 * the frustum built from its matrix. One helper makes a camera from yaw and pitch, and the tests
 * compare separate routes to the same answer, such as a ray against the projection of a point on
 * it.
 */
#include "platform/render/CameraView.h"
#include "platform/render/Frustum.h"

#include <glm/glm.hpp>

#include <gtest/gtest.h>

namespace dusk {
namespace {

void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Pitch is applied first and yaw second, about the world's y axis, so the right vector stays level
// at any pitch.
CameraView looking(float yaw, float pitch) {
    CameraView c;
    c.position = {1, 2, 3};
    c.rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                 glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
    c.aspect = 2.0f;
    return c;
}

TEST(CameraView, RotationsFollowTheWorldConventions) {
    // Positive yaw turns toward +x; positive pitch looks down.
    expectNear(looking(90, 0).forward(), {1, 0, 0});
    expectNear(looking(0, 90).forward(), {0, -1, 0});
    expectNear(looking(0, 0).right(), {1, 0, 0});
}

TEST(CameraView, CentreRayRunsAlongTheViewFromTheNearPlane) {
    CameraView c = looking(30, 20);
    Ray r = c.viewportPointToRay({0.5f, 0.5f});
    expectNear(r.direction, c.forward());
    expectNear(r.origin, c.position + c.forward() * c.nearClip);
}

TEST(CameraView, ViewportAndScreenPointsRoundTrip) {
    CameraView c = looking(-40, 15);
    const glm::vec2 screen(1280, 720);
    struct Case {
        glm::vec2 viewport;
        glm::vec2 pixel; // top-left origin
    };
    // Viewport y runs up and pixel y runs down: (0.25, 0.75) becomes 0.25 * 1280 = 320 and (1 -
    // 0.75) * 720 = 180.
    for (Case k : {Case{{0, 0}, {0, 720}}, Case{{1, 1}, {1280, 0}}, Case{{0.25f, 0.75f}, {320, 180}}}) {
        Ray r = c.viewportPointToRay(k.viewport);
        glm::vec3 world = r.origin + r.direction * 7.0f;
        glm::vec3 vp = c.worldToViewportPoint(world);
        EXPECT_NEAR(vp.x, k.viewport.x, 1e-4f);
        EXPECT_NEAR(vp.y, k.viewport.y, 1e-4f);
        glm::vec3 px = c.worldToScreenPoint(world, screen);
        EXPECT_NEAR(px.x, k.pixel.x, 0.05f);
        EXPECT_NEAR(px.y, k.pixel.y, 0.05f);
        Ray back = c.screenPointToRay(k.pixel, screen);
        expectNear(back.direction, r.direction);
    }
    // The z of a viewport point tells front from back, so callers can reject points behind the
    // camera by its sign.
    EXPECT_LT(c.worldToViewportPoint(c.position - c.forward()).z, 0.0f) << "behind the camera";
}

TEST(CameraView, ProjectionAgreesWithViewportPoints) {
    CameraView c = looking(10, -5);
    glm::vec3 world = c.position + c.forward() * 4.0f + c.right() * 1.0f + c.up() * 0.5f;
    glm::vec4 clip = c.viewProjection() * glm::vec4(world, 1.0f);
    glm::vec3 vp = c.worldToViewportPoint(world);
    // Dividing by w gives -1 to 1, which is halved and shifted to the viewport's 0 to 1.
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, vp.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, vp.y, 1e-4f);
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
}

TEST(Frustum, KeepsWhatTheCameraCanSee) {
    CameraView c = looking(0, 0);
    c.farClip = 50.0f;
    Frustum f(c.viewProjection());
    // A box with edges of length 1 around the centre, grown from two opposite corners.
    auto box = [&](glm::vec3 centre) {
        Aabb b;
        b.add(centre - 0.5f);
        b.add(centre + 0.5f);
        return b;
    };
    EXPECT_TRUE(f.intersects(box(c.position + glm::vec3(0, 0, 5))));
    EXPECT_FALSE(f.intersects(box(c.position + glm::vec3(0, 0, -5)))) << "behind";
    EXPECT_FALSE(f.intersects(box(c.position + glm::vec3(0, 0, 60)))) << "past the far plane";
    EXPECT_FALSE(f.intersects(box(c.position + glm::vec3(30, 0, 5)))) << "off to the side";
    EXPECT_TRUE(f.intersects(box(c.position + glm::vec3(6.0f, 0, 5)))) << "straddling the side plane";
    // The centre is 2 units behind the camera, but a radius of 3 reaches 1 unit in front.
    EXPECT_TRUE(f.intersectsSphere(c.position + glm::vec3(0, 0, -2), 3.0f));
}

} // namespace
} // namespace dusk
