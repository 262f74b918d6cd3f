#pragma once

#include <glm/glm.hpp>

namespace dusk {

class BuildContext;

// A field check for sizes, masses and the like: refuses a value (or any part
// of a vector) that is not above zero or lies beyond `max`.
//   t.field("radius", &SphereCollider::radius, Positive{1000.0f});
struct Positive {
    float max;

    void operator()(float value, BuildContext& ctx) const;
    void operator()(const glm::vec3& value, BuildContext& ctx) const;
};

} // namespace dusk
