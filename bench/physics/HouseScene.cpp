/*
 * Turns the house layout into scene objects: static boxes under one parent, loose props with rigid
 * bodies, and a player with a character controller. The layout is needed only during construction;
 * afterwards the props and player pointers give access to what moves.
 */
#include "HouseScene.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"

#include <string>

namespace dusk::bench {

namespace {

// Adds a component with its fields set before its creation hooks run.
template <class T, class Setup>
T* addConfigured(SceneObject& o, Setup setup) {
    // While the object is inactive the creation hooks wait, so they see the size, mass or height
    // already set. The object always ends up active. A prop passes through here twice, collider
    // first and then body.
    o.setActive(false);
    T* c = o.addComponent<T>();
    setup(*c);
    o.setActive(true);
    return c;
}

} // namespace

HouseScene::HouseScene() {
    registerPhysicsComponents(registry);
    const HouseLayout layout;
    SceneObject* house = runtime.createObject("House");
    // Both loops share this counter, so prop numbers carry on after the last box and no number is
    // used twice.
    int n = 0;
    for (const HouseLayout::Box& box : layout.statics) {
        SceneObject* o = runtime.createObject("Box" + std::to_string(n++), &house->transform());
        o->transform().setPosition(box.center);
        o->setLayer(HouseLayout::kWallLayer);
        addConfigured<BoxCollider>(*o, [&](BoxCollider& b) { b.size = box.size; });
    }
    for (const glm::vec3& at : layout.props) {
        SceneObject* o = runtime.createObject("Prop" + std::to_string(n++));
        o->transform().setPosition(at);
        o->setLayer(HouseLayout::kPropLayer);
        addConfigured<BoxCollider>(*o, [](BoxCollider& b) { b.size = glm::vec3(HouseLayout::kPropSize); });
        props.push_back(addConfigured<Rigidbody>(*o, [](Rigidbody& b) { b.setMass(HouseLayout::kPropMass); }));
    }
    SceneObject* p = runtime.createObject("Player");
    p->transform().setPosition(layout.playerStart);
    p->setLayer(HouseLayout::kPlayerLayer);
    p->setTag("Player");
    player = addConfigured<CharacterController>(*p, [](CharacterController& c) { c.setHeight(HouseLayout::kPlayerHeight); });
}

} // namespace dusk::bench
