#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace dusk::test {

// Scene building in code for tests: objects at a place, and components
// whose fields are set before their creation hooks run, as a scene file
// would set them. `Scene` is the test scene carrying a `runtime` member.
template <class Scene>
class CodeBuiltScene {
public:
    SceneObject& object(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                        SceneObject* parent = nullptr) {
        SceneObject* o = static_cast<Scene&>(*this).runtime.createObject(name, parent != nullptr ? &parent->transform() : nullptr);
        o->transform().setPosition(position);
        return *o;
    }

    template <class T>
    T& add(SceneObject& o, const std::function<void(T&)>& setup = {}) {
        const bool active = o.activeSelf();
        o.setActive(false);
        T* c = o.addComponent<T>();
        if (setup) setup(*c);
        o.setActive(active);
        return *c;
    }
};

} // namespace dusk::test
