/*
 * Checks how the scene runtime finds components and services. Lookup by name and by C++ type must
 * accept derived classes, and the same rule must hold for references and event calls loaded from a
 * scene file. The last part covers links, where callers ask for an interface and reach the live
 * component that provides it, or a default that does nothing. Small component types declared here
 * stand for the class chains and the service.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GenericEvent.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "support/TempDir.h"

namespace dusk {
namespace {

// Three generations of named components, and an interface one of them adds.
struct Lamp : Component {
    DUSK_COMPONENT(Lamp)
    static void describe(TypeBuilder<Lamp>&) {}
};

// This is not a Component and has no registered name, so it can be found by type but not by the
// string "Switchable".
struct Switchable {
    virtual ~Switchable() = default;
    virtual void flip() = 0;
};

struct Lantern : Lamp, Switchable {
    DUSK_COMPONENT_OF(Lantern, Lamp)
    template <class T>
    static void describe(TypeBuilder<T>& t) {
        // T is the class being described, so StormLantern can pass its own builder through and
        // gain "flip" as well.
        t.operation("flip", &Lantern::flip);
    }
    void flip() override { ++flips; }
    int flips = 0;
};

struct StormLantern : Lantern {
    DUSK_COMPONENT_OF(StormLantern, Lantern)
    static void describe(TypeBuilder<StormLantern>& t) { Lantern::describe(t); }
};

struct Holder : Component {
    DUSK_COMPONENT(Holder)
    static void describe(TypeBuilder<Holder>& t) { t.field("lamp", &Holder::lamp).field("onDark", &Holder::onDark); }
    Ref<Lamp> lamp;
    GenericEvent onDark;
};

TEST(ComponentLookup, ABaseFindsItsDerivedClassesByNameAndByType) {
    ComponentRegistry registry;
    Runtime runtime{registry};
    Lamp* plain = runtime.createObject("Plain")->addComponent<Lamp>();
    StormLantern* storm = runtime.createObject("Storm")->addComponent<StormLantern>();
    const struct {
        const char* name;
        Component* found;
    } cases[] = {
        {"Lamp", plain}, {"Lantern", storm}, {"StormLantern", storm}, {"Switchable", nullptr}, {"Holder", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runtime.findComponent(c.name), c.found);
        // Storm answers to "Lamp" too, although the runtime-wide search returns the plain lamp for
        // it. So the expected value here is storm for each name that matches at all.
        EXPECT_EQ(runtime.find("/Storm")->getComponent(c.name), c.found == nullptr ? nullptr : storm);
    }
    EXPECT_EQ(runtime.findComponent<Lamp>(), plain);
    EXPECT_EQ(runtime.findComponent<Lantern>(), storm);
    EXPECT_EQ(runtime.findComponent<Switchable>(), storm) << "an interface a component implements is found too";
    EXPECT_EQ(runtime.findComponent<Holder>(), nullptr);

    runtime.destroy(&storm->object());
    // No frame has run since destroy(), so the search itself has to pass over objects marked for
    // removal.
    EXPECT_EQ(runtime.findComponent<Lantern>(), nullptr) << "an object on its way out is not found";
    EXPECT_EQ(runtime.findComponent("Lantern"), nullptr);
}

TEST(ComponentLookup, SceneReferencesAndEventCallsAcceptABaseType) {
    ComponentRegistry registry;
    // The scene file names its components by text, so their types are registered before the load.
    registry.add<Lamp>();
    registry.add<Lantern>();
    registry.add<StormLantern>();
    registry.add<Holder>();
    Runtime runtime{registry};
    const auto file = test::tempDir("component-lookup") / "scene.json";
    std::ofstream(file) << R"({ "scene": "lookup", "objects": [
        { "name": "Storm", "components": [ { "type": "StormLantern" } ] },
        { "name": "Holder", "components": [ { "type": "Holder", "fields": {
            "lamp": "/Storm",
            "onDark": [ { "target": "/Storm", "component": "Lantern", "operation": "flip" } ] } } ] } ] })";
    auto op = runtime.sceneLoader().loadFile(file);
    // Stops here on a failed load, because the lines below dereference the objects it should have
    // created.
    ASSERT_TRUE(op->succeeded()) << op->error();
    auto* storm = runtime.find("/Storm")->getComponent<StormLantern>();
    auto* holder = runtime.find("/Holder")->getComponent<Holder>();
    // The field is a Ref<Lamp> and the path names only an object, so the reference has to settle
    // on the StormLantern as a kind of Lamp.
    EXPECT_EQ(holder->lamp.get(), storm);
    holder->onDark.invoke();
    // The event asked for "Lantern", and the count shows that the call reached the derived
    // component exactly once.
    EXPECT_EQ(storm->flips, 1);
}

// The enemy's ear as its callers see it: without a manager, noises go nowhere.
struct Ear {
    virtual ~Ear() = default;
    // The bodies are empty rather than pure virtual so that a plain Ear can be created and serve
    // as the default.
    virtual void hear(int loudness) { (void)loudness; }
    virtual bool listening() const { return false; }
};

struct EarManager : Component, Ear {
    // Providing the link in awake() makes the component reachable as soon as it is added: the test
    // runs no frame between adding it and calling it.
    void awake() override { runtime().links().provide<Ear>(*this); }
    void hear(int loudness) override { heard.push_back(loudness); }
    bool listening() const override { return true; }
    std::vector<int> heard;
};

TEST(Links, CallersReachTheLiveImplementationOrADoNothingDefault) {
    ComponentRegistry registry;
    Runtime runtime{registry};
    EXPECT_FALSE(runtime.links().provided<Ear>());
    runtime.link<Ear>().hear(1);
    EXPECT_FALSE(runtime.link<Ear>().listening());

    auto* first = runtime.createObject("First")->addComponent<EarManager>();
    EXPECT_TRUE(runtime.links().provided<Ear>());
    runtime.link<Ear>().hear(2);
    // Only 2 is here: the earlier noise of 1 went to the default and was not kept for a later
    // provider.
    EXPECT_EQ(first->heard, std::vector<int>{2});

    auto* second = runtime.createObject("Second")->addComponent<EarManager>();
    runtime.link<Ear>().hear(3);
    EXPECT_EQ(second->heard, std::vector<int>{3}) << "the latest provider is reached";

    runtime.destroy(&second->object());
    // The frame lets the destruction take effect before the link is checked.
    runtime.frame(0.02f);
    EXPECT_FALSE(runtime.links().provided<Ear>()) << "a provider that is gone is not replaced by an earlier one";
    runtime.link<Ear>().hear(4);
    // The first manager is still alive but has not heard 3 or 4, so being replaced is final unless
    // it provides itself again.
    EXPECT_EQ(first->heard, std::vector<int>{2});
}

} // namespace
} // namespace dusk
