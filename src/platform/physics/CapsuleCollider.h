#pragma once

#include "platform/physics/Collider.h"

#include <array>

namespace dusk {

// A capsule around `center` along the object's x, y or z axis; `height`
// includes the caps.
class CapsuleCollider : public Collider {
    DUSK_COMPONENT(CapsuleCollider)
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };
    static void describe(TypeBuilder<CapsuleCollider>& t);

    float radius = 0.5f;
    float height = 2.0f;
    Direction direction = Direction::Y;

protected:
    bool buildShape(PhysicsWorld& world, ShapeDesc& out) override;
};

template <>
struct EnumTraits<CapsuleCollider::Direction> {
    static constexpr std::array<std::string_view, 3> names{"X", "Y", "Z"};
};

} // namespace dusk
