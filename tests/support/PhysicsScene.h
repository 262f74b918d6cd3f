#pragma once

#include <functional>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "support/CodeBuiltScene.h"

namespace dusk::test {

// A runtime with the physics system, for small worlds built in code and
// stepped at a fixed frame time.
struct PhysicsScene : CodeBuiltScene<PhysicsScene> {
    static constexpr float kFrame = 0.02f;

    explicit PhysicsScene(const std::function<void(ComponentRegistry&)>& registerMore = {}) {
        registerPhysicsComponents(registry);
        if (registerMore) registerMore(registry);
    }

    BoxCollider& box(SceneObject& o, const glm::vec3& size, bool trigger = false) {
        return add<BoxCollider>(o, [&](BoxCollider& b) {
            b.size = size;
            b.isTrigger = trigger;
        });
    }

    // A static box of `size` centred at `position`.
    SceneObject& solid(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                       const std::string& tag = "Untagged") {
        SceneObject& o = object(name, position);
        o.setTag(tag);
        box(o, size);
        return o;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) runtime.frame(kFrame);
    }

    ComponentRegistry registry;
    Runtime runtime{registry};
    PhysicsSystem physics{runtime};
};

} // namespace dusk::test
