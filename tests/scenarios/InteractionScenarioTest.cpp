#include <gtest/gtest.h>

#include "Game.h"
#include "HouseVisit.h"
#include "ScenarioOptions.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/VelInteraccionActivar.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace {

using veldrift::BaseInteraccion;
using veldrift::InteractionManagerScript;
using veldrift::InventoryManagerScript;

// The player in the test house's kitchen, handling the props.
class InteractionScenarioTest : public ::testing::Test {
protected:
    InteractionScenarioTest() {
        EXPECT_TRUE(game.loadScene("escenaDark"));
        visit.startDay();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) game.runtime().frame(1.0f / 60.0f);
    }
    void standAndLook(const glm::vec3& feet, const glm::vec3& target) { visit.standAndLook(feet, target); }
    void press(const char* button) { visit.press(button); }
    InteractionManagerScript* manager() { return InteractionManagerScript::Instance(); }
    dusk::SceneObject* find(const char* path) { return game.runtime().find(path); }
    const veldrift::VelHUDData& hud() { return manager()->GetHUDData(); }

    Game game{scenarioOptions("interaction-scenario")};
    HouseVisit visit{game, [this](int n) { frames(n); }};
};

TEST_F(InteractionScenarioTest, TheMugIsTakenThrownAndPutBackOnTheTable) {
    const glm::vec3 onTable = find("/Props/Mug")->transform().position();
    standAndLook({2.2f, 0.0f, 5.6f}, onTable);
    EXPECT_EQ(hud().lookedAtType, BaseInteraccion::PICKUP);
    EXPECT_EQ(hud().lookedAtInteractionString, "A chipped mug");

    press("Interact");
    ASSERT_NE(manager()->getHeldObject(), nullptr);
    EXPECT_EQ(manager()->getHeldObject()->name(), "Mug");
    EXPECT_EQ(hud().heldType, BaseInteraccion::PICKUP);

    // Thrown toward the open kitchen, it lands on the floor.
    standAndLook({2.2f, 0.0f, 5.6f}, {2.2f, 0.3f, 8.0f});
    press("Drop");
    EXPECT_EQ(manager()->getHeldObject(), nullptr);
    frames(120);
    dusk::SceneObject* mug = find("/Mug");
    ASSERT_NE(mug, nullptr);
    EXPECT_LT(mug->transform().position().y, 0.3f);

    // Taken again from the floor and put back on its own spot on the table.
    standAndLook(mug->transform().position() - glm::vec3(0.0f, mug->transform().position().y, 0.8f),
                 mug->transform().position());
    press("Interact");
    ASSERT_NE(manager()->getHeldObject(), nullptr);
    standAndLook({2.2f, 0.0f, 5.6f}, onTable);
    EXPECT_EQ(hud().lookedAtType, BaseInteraccion::PUT_BACK);
    EXPECT_EQ(hud().lookedAtPickupPutbackString, "Put the mug back");
    press("Interact");
    EXPECT_EQ(manager()->getHeldObject(), nullptr);
    const glm::vec3 spot = find("/MugPutBackObject")->transform().position();
    EXPECT_NEAR(glm::distance(find("/Mug")->transform().position(), spot), 0.0f, 1e-3f);
}

TEST_F(InteractionScenarioTest, TheRustyKeyGoesIntoTheBagAndOpensTheLockedCupboard) {
    auto* cupboard = find("/Props/Cupboard")->getComponent<veldrift::VelInteraccionActivar>();
    standAndLook({5.3f, 0.0f, 8.4f}, find("/Props/Cupboard")->transform().position());
    EXPECT_EQ(hud().lookedAtType, BaseInteraccion::ACTIVATE);
    EXPECT_EQ(hud().lookedAtInteractionString, "An old cupboard");
    press("Interact");
    EXPECT_FALSE(cupboard->toggleOn);  // locked: no key yet

    standAndLook({2.4f, 0.0f, 8.6f}, find("/Props/RustyKey")->transform().position());
    EXPECT_EQ(hud().lookedAtType, BaseInteraccion::INVENTORY);
    EXPECT_EQ(hud().lookedAtInventoryItemName, "Rusty key");
    press("Interact");
    ASSERT_NE(manager()->getHeldObject(), nullptr);
    press("Put In Inventory");
    EXPECT_EQ(manager()->getHeldObject(), nullptr);
    EXPECT_EQ(InventoryManagerScript::Instance()->inventoryQuantity(InventoryManagerScript::KeyOxido), 1);

    standAndLook({5.3f, 0.0f, 8.4f}, find("/Props/Cupboard")->transform().position());
    press("Interact");
    EXPECT_TRUE(cupboard->toggleOn);
    EXPECT_EQ(hud().lookedAtInteractionString, "Close the cupboard");
    EXPECT_EQ(InventoryManagerScript::Instance()->inventoryQuantity(InventoryManagerScript::KeyOxido), 0);

    // Unlocked for good: it closes and opens again without a key.
    press("Interact");
    EXPECT_FALSE(cupboard->toggleOn);
    press("Interact");
    EXPECT_TRUE(cupboard->toggleOn);
}

} // namespace
