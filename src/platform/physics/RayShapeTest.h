#pragma once

#include <LinearMath/btVector3.h>

#include <optional>

namespace dusk {

// Closed-form ray tests against primitive shapes in their local space, much
// cheaper than Bullet's general convex cast. The ray is origin + t * delta,
// t in [0, 1]. A ray that starts inside the shape does not hit it.
class RayShapeTest {
public:
    struct Hit {
        float t;
        btVector3 normal; // local, unit length
    };
    static std::optional<Hit> box(const btVector3& origin, const btVector3& delta, const btVector3& halfExtents);
    static std::optional<Hit> sphere(const btVector3& origin, const btVector3& delta, float radius);
    // Capsule along local y: segment from -halfHeight to +halfHeight, radius around it.
    static std::optional<Hit> capsule(const btVector3& origin, const btVector3& delta, float radius, float halfHeight);
};

} // namespace dusk
