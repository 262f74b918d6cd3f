/*
 * Turns an object's box and loose triangles into world-space triangles for the bake. addTo reads
 * the transform once and applies it to both shapes, so the result is a snapshot: moving the object
 * later leaves geometry that is already filled unchanged.
 */
#include "platform/nav/NavGeometrySource.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Log.h"
#include "platform/nav/NavGeometry.h"
#include "platform/scene/Transform.h"

namespace dusk {

void NavGeometrySource::describe(TypeBuilder<NavGeometrySource>& t) {
    t.field("surface", &NavGeometrySource::surface)
        .field("center", &NavGeometrySource::center)
        .field("size", &NavGeometrySource::size)
        .field("triangles", &NavGeometrySource::triangles);
}

void NavGeometrySource::addTo(NavGeometry& geometry) const {
    const glm::mat4 toWorld = transform().localToWorld();
    // One zero or negative extent is enough to leave out the box; the triangles are still added.
    if (size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)
        geometry.addBox(glm::scale(glm::translate(toWorld, center), size), surface);
    if (triangles.size() % 3 != 0)
        Log::error("NavGeometrySource on " + transform().path() + ": triangles holds " +
                   std::to_string(triangles.size()) + " corners, not a whole number of triangles; the last " +
                   std::to_string(triangles.size() % 3) + " are left out");
    // A mirroring transform turns triangles inside out; swap two corners back.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    // The bound stops before an incomplete triple: with 7 corners i takes 0 and 3, and corner 6 is
    // skipped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec3 a = glm::vec3(toWorld * glm::vec4(triangles[i], 1.0f));
        const glm::vec3 b = glm::vec3(toWorld * glm::vec4(triangles[i + 1], 1.0f));
        const glm::vec3 c = glm::vec3(toWorld * glm::vec4(triangles[i + 2], 1.0f));
        if (mirrored)
            geometry.addTriangle(a, c, b, surface);
        else
            geometry.addTriangle(a, b, c, surface);
    }
}

} // namespace dusk
