/*
 * Two objects in one runtime claim the same singleton slot, and the later claim costs its whole
 * object. The first claim stays readable through Instance() for as long as its runtime lives. A
 * second runtime on the same registry then takes the emptied slot.
 */
#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"

#include "platform/base/Log.h"
#include "platform/scene/Singleton.h"

namespace dusk {
namespace {

class Manager : public Component, public Singleton<Manager> {
public:
    void awake() override { claimInstance(this, "Manager:: duplicate, deleting second one."); }
};

TEST(SingletonTest, TheSecondCopyDestroysItsObjectAndTheFirstStays) {
    ComponentRegistry registry;
    LogCapture log;
    {
        Runtime rt(registry);
        auto* first = rt.createObject("first")->addComponent<Manager>();
        SceneObject* second = rt.createObject("second");
        second->addComponent<Manager>();
        Ref<SceneObject> secondRef(second);
        EXPECT_EQ(Manager::Instance(), first);
        EXPECT_TRUE(log.contains("Manager:: duplicate, deleting second one."));
        // The weak reference is read only after a frame, so the duplicate's destruction may be
        // deferred until then.
        rt.frame(0.01f);
        EXPECT_FALSE(secondRef);
        EXPECT_EQ(Manager::Instance(), first);
    }
    // The reference is weak: with its scene gone it reads null.
    EXPECT_EQ(Manager::Instance(), nullptr);
    Runtime again(registry);
    auto* fresh = again.createObject("fresh")->addComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), fresh);
}

} // namespace
} // namespace dusk
