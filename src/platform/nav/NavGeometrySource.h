#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavTypes.h"
#include "platform/scene/ComponentRegistry.h"

namespace dusk {

class NavGeometry;

// Marks an object's solid shape for the navigation bake: a box (center and
// size in the object's own space; a size of zero leaves it out) and any
// triangles (corners in the object's own space, three per triangle, wound
// so that cross(b - a, c - a) faces out of the solid). Every shape blocks
// agents; `surface` says which networks walk on it: "Floor" walks its upward
// faces, "Ceiling" its downward faces (upside down), "Both" either.
class NavGeometrySource : public Component {
    DUSK_COMPONENT(NavGeometrySource)
public:
    static void describe(TypeBuilder<NavGeometrySource>& t);

    // Adds the shapes as they stand now, in world space.
    void addTo(NavGeometry& geometry) const;

    NavSurface surface = kNavSurfaceNone;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    std::vector<glm::vec3> triangles;
};

template <>
struct EnumTraits<NavSurface> {
    static constexpr std::array<std::string_view, 4> names{"None", "Floor", "Ceiling", "Both"};
};

} // namespace dusk
