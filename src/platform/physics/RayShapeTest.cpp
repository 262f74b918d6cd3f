/*
 * Solves for the fraction t at which a ray first enters a shape centred on the local origin. The
 * box narrows an interval across its three pairs of faces, the sphere takes the smaller root of a
 * quadratic, and the capsule joins a side-wall quadratic with two sphere tests. No state is kept
 * between calls.
 */
#include "platform/physics/RayShapeTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dusk {

std::optional<RayShapeTest::Hit> RayShapeTest::box(const btVector3& origin, const btVector3& delta,
                                                   const btVector3& half) {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = delta[axis], h = half[axis];
        // Parallel to this pair of faces: the ray either stays between them or can never hit, and
        // dividing by d would blow up.
        if (std::abs(d) < 1e-12f) {
            if (o < -h || o > h) return std::nullopt;
            continue;
        }
        float t0 = (-h - o) / d, t1 = (h - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        // The last face pair entered is the one actually hit. From x = -3 with delta 4 and half
        // extent 1, t0 is 0.5 and the normal is -x.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    // A negative value means the start is inside or past the box.
    if (enter < 0.0f || enter > 1.0f) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[enterAxis] = delta[enterAxis] > 0 ? -1.0f : 1.0f;
    return Hit{enter, normal};
}

std::optional<RayShapeTest::Hit> RayShapeTest::sphere(const btVector3& origin, const btVector3& delta, float radius) {
    const float a = delta.length2();
    const float b = origin.dot(delta);
    const float c = origin.length2() - radius * radius;
    if (c < 0.0f || a < 1e-12f) return std::nullopt; // inside, or no motion
    // b leaves out the usual factor 2, so the 4 disappears here too.
    const float disc = b * b - a * c;
    if (disc < 0.0f) return std::nullopt;
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    return Hit{t, (origin + delta * t) / radius};
}

std::optional<RayShapeTest::Hit> RayShapeTest::capsule(const btVector3& origin, const btVector3& delta, float radius,
                                                       float halfHeight) {
    // Inside: closer to the axis segment than the radius.
    const float clampedY = std::clamp(origin.y(), -halfHeight, halfHeight);
    if ((origin - btVector3(0, clampedY, 0)).length2() < radius * radius) return std::nullopt;

    // The capsule is the union of a finite cylinder and two spheres; from
    // outside, its first hit is the earliest first hit of the parts.
    std::optional<Hit> best;
    const float a = delta.x() * delta.x() + delta.z() * delta.z();
    if (a > 1e-12f) {
        const float b = origin.x() * delta.x() + origin.z() * delta.z();
        const float c = origin.x() * origin.x() + origin.z() * origin.z() - radius * radius;
        const float disc = b * b - a * c;
        if (disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            const float y = origin.y() + delta.y() * t;
            // Beyond the straight part the caps decide.
            if (t >= 0.0f && t <= 1.0f && std::abs(y) <= halfHeight) {
                const btVector3 p = origin + delta * t;
                best = Hit{t, btVector3(p.x(), 0, p.z()) / radius};
            }
        }
    }
    // The inside check above covers both end spheres as well.
    for (float end : {-halfHeight, halfHeight}) {
        const btVector3 centre(0, end, 0);
        if (auto cap = sphere(origin - centre, delta, radius); cap && (!best || cap->t < best->t)) best = cap;
    }
    return best;
}

} // namespace dusk
