/*
 * Checks that one VelHud survives when two are created, and that it reads the interaction
 * manager's record and hears its state changes. A probe subclass overrides the virtual hooks to
 * record what the base class passes on. Each test adds objects to a runtime and steps frames by
 * hand.
 */
#include <gtest/gtest.h>

#include "interaction/InteractionComponents.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "ui/VelHud.h"

namespace veldrift {
namespace {

// A HUD variant that keeps what it was shown.
struct ProbeHud : VelHud {
    DUSK_COMPONENT_OF(ProbeHud, VelHud)
    static void describe(dusk::TypeBuilder<ProbeHud>&) {}
    void initialize() override { ++initializations; }
    void InteractionStateChangeTo(int updatedState) override { states.push_back(updatedState); }
    void updateHUD() override { drawn = myHUDData; }
    const VelHUDData* record() const { return myHUDData; }

    int initializations = 0;
    std::vector<int> states;
    const VelHUDData* drawn = nullptr;
};

class VelHudTest : public ::testing::Test {
protected:
    VelHudTest() {
        registerInteractionComponents(registry);
        registry.add<ProbeHud>();
    }
    dusk::LogCapture log;
    dusk::ComponentRegistry registry;
    // Built from the registry, so it must be declared after it. Members are destroyed in reverse
    // order, so the runtime goes before the registry and the log capture.
    dusk::Runtime runtime{registry};
};

TEST_F(VelHudTest, ASecondHudRemovesItselfWithAWarning) {
    ProbeHud* first = runtime.createObject("Hud")->addComponent<ProbeHud>();
    // Held through a Ref because the object is removed during the test; the check below expects
    // the Ref to turn false, which a raw pointer could not do.
    dusk::Ref<dusk::SceneObject> second(&runtime.createObject("Hud2")->addComponent<ProbeHud>()->object());
    runtime.frame(0.02f);
    EXPECT_EQ(VelHud::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(log.contains(" deleting second one (called 'Hud2')."));
    EXPECT_EQ(first->initializations, 1);
}

TEST_F(VelHudTest, TheHudDrawsTheManagersOwnRecordOrAnEmptyOneBeforeIt) {
    ProbeHud* hud = runtime.createObject("Hud")->addComponent<ProbeHud>();
    runtime.frame(0.02f);
    // With no manager yet, the HUD must still get a non-null record holding empty values.
    ASSERT_NE(hud->drawn, nullptr);
    EXPECT_EQ(hud->drawn->lookedAtType, BaseInteraccion::NULL_TYPE);
    EXPECT_TRUE(hud->drawn->lookedAtInteractionString.empty());
    EXPECT_FALSE(hud->drawn->dockedRightNow);

    auto* manager = runtime.createObject("Interaction")->addComponent<InteractionManagerScript>();
    manager->initialize();
    runtime.frame(0.02f);
    EXPECT_EQ(hud->drawn, &manager->GetHUDData());  // the record itself, never a copy
    manager->BeginCutscene(false);
    manager->EndCutscene(false);
    // No frame runs after the cutscene calls, so both states must arrive during them. The exact
    // match also rules out any notification from the earlier frames.
    EXPECT_EQ(hud->states, (std::vector<int>{InteractionManagerScript::SUSPENDED, InteractionManagerScript::FREE}));
}

} // namespace
} // namespace veldrift
