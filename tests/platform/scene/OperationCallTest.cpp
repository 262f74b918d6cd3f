#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/OperationCall.h"
#include "platform/scene/Runtime.h"

namespace dusk {
namespace {

struct Manager : Component {
    DUSK_COMPONENT(Manager)
    static void describe(TypeBuilder<Manager>& t) {
        t.operation("Say", &Manager::Say).flag("ready", &Manager::ready);
    }
    void Say(const std::string& text) { said.push_back(text); }
    std::vector<std::string> said;
    bool ready = false;
};

TEST(OperationCall, ReachesALiveComponentByTypeAndRefusesWhatDoesNotFit) {
    ComponentRegistry registry;
    registry.add<Manager>();
    Runtime runtime{registry};
    EXPECT_FALSE(callOperation(runtime, "Manager", "Say", std::string("hola")));  // none in the scene
    EXPECT_TRUE(readFlag(runtime, "Manager", "ready", true));

    auto* manager = runtime.createObject("Manager")->addComponent<Manager>();
    EXPECT_TRUE(callOperation(runtime, "Manager", "Say", std::string("hola")));
    EXPECT_FALSE(callOperation(runtime, "Manager", "Say", 3));         // wrong argument kind
    EXPECT_FALSE(callOperation(runtime, "Manager", "Shout", std::string("x")));
    EXPECT_EQ(manager->said, std::vector<std::string>{"hola"});

    EXPECT_FALSE(readFlag(runtime, "Manager", "ready", true));
    manager->ready = true;
    EXPECT_TRUE(readFlag(runtime, "Manager", "ready", false));
    EXPECT_FALSE(readFlag(runtime, "Manager", "missing", false));
}

} // namespace
} // namespace dusk
