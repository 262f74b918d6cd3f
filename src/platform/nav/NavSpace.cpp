/*
 * Converts points and directions between world space and the mesh, where one reflection in y
 * serves both ways because it is its own inverse.
 */
#include "platform/nav/NavSpace.h"

namespace dusk {

// The split lies `gap` below the lowest geometry: with worldMinY 0 and gap 10, the mirror is -20,
// the split -10, and a ceiling at 3 lands at -23.
NavSpace::NavSpace(float worldMinY, float gap) : mirror_(2.0f * (worldMinY - gap)) {}

NavSpace NavSpace::fromMirror(float mirror) {
    NavSpace space;
    space.mirror_ = mirror;
    return space;
}

float NavSpace::meshY(float worldY, NavNetwork network) const {
    return network == NavNetwork::Floor ? worldY : mirror_ - worldY;
}

glm::vec3 NavSpace::toMesh(const glm::vec3& world, NavNetwork network) const {
    return {world.x, meshY(world.y, network), world.z};
}

NavNetwork NavSpace::networkOf(const glm::vec3& mesh) const {
    // A point exactly on the split counts as floor.
    return mesh.y < split() ? NavNetwork::Ceiling : NavNetwork::Floor;
}

glm::vec3 NavSpace::toWorld(const glm::vec3& mesh) const {
    return networkOf(mesh) == NavNetwork::Floor ? mesh : glm::vec3{mesh.x, mirror_ - mesh.y, mesh.z};
}

glm::vec3 NavSpace::directionToWorld(const glm::vec3& d, NavNetwork network) const {
    return network == NavNetwork::Floor ? d : glm::vec3{d.x, -d.y, d.z};
}

glm::vec3 NavSpace::up(NavNetwork network) {
    return network == NavNetwork::Floor ? glm::vec3{0.0f, 1.0f, 0.0f} : glm::vec3{0.0f, -1.0f, 0.0f};
}

} // namespace dusk
