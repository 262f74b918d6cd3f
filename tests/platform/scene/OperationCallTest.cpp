/*
 * Calls component operations by name with a loosely typed argument, on one component or on a whole
 * object, and checks which calls get through.
 */
#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/OperationCall.h"
#include "platform/scene/Runtime.h"

namespace dusk {
namespace {

struct Speaker : Component {
    DUSK_COMPONENT(Speaker)
    static void describe(TypeBuilder<Speaker>& t) {
        // These strings are the names callers use; "Shout" is not among them and is refused.
        t.operation("Say", &Speaker::Say).operation("Louder", &Speaker::Louder);
    }
    void Say(const std::string& text) { said.push_back(text); }
    void Louder(float by) { volume += by; }
    std::vector<std::string> said;
    float volume = 0.0f;
};

TEST(OperationCall, ReachesARegisteredOperationAndRefusesWhatDoesNotFit) {
    ComponentRegistry registry;
    registry.add<Speaker>();
    Runtime runtime{registry};
    auto* speaker = runtime.createObject("Speaker")->addComponent<Speaker>();
    EXPECT_TRUE(callOperation(runtime, *speaker, "Say", std::string("hola")));
    // A refused call returns false and leaves the component untouched, so said holds just "hola"
    // at the end.
    EXPECT_FALSE(callOperation(runtime, *speaker, "Say", 3));  // wrong argument kind
    EXPECT_FALSE(callOperation(runtime, *speaker, "Shout", std::string("x")));
    EXPECT_EQ(speaker->said, std::vector<std::string>{"hola"});

    // On a whole object a whole number also reaches a float operation.
    EXPECT_EQ(callOnObject(runtime, speaker->object(), "Louder", 2), 1);
    EXPECT_FLOAT_EQ(speaker->volume, 2.0f);
    speaker->setEnabled(false);
    EXPECT_EQ(callOnObject(runtime, speaker->object(), "Louder", 2), 0);
}

} // namespace
} // namespace dusk
