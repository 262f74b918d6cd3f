#include "platform/render/Aabb.h"

#include <glm/glm.hpp>

namespace dusk {

void Aabb::add(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

Aabb Aabb::transformed(const glm::mat4& m) const {
    if (empty()) return *this;
    // Arvo's method: the new extent is the absolute matrix times the old one.
    glm::vec3 c = glm::vec3(m * glm::vec4(centre(), 1.0f));
    glm::vec3 e = extent();
    glm::vec3 r(0.0f);
    for (int col = 0; col < 3; ++col) r += glm::abs(glm::vec3(m[col])) * e[col];
    Aabb out;
    out.min = c - r;
    out.max = c + r;
    return out;
}

} // namespace dusk
