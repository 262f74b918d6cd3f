#include <gtest/gtest.h>

#include "PlayedGame.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/VelInteraccionActivar.h"
#include "platform/scene/Transform.h"

namespace {

using veldrift::InventoryManagerScript;

// The player in the test house's kitchen, played by a script: the mug is
// taken from the table, thrown onto the tiles, taken from the floor and put
// back; the locked cupboard refuses until the rusty key from the bag opens it.
TEST(InteractionScenarioTest, TheKitchenScriptHandlesTheMugTheKeyAndTheCupboard) {
    PlayedGame played("interaction-scenario");
    // The script knows the layout of this seed: the key on the counter under the window.
    played.game().runtime().random().reseed(1);
    ASSERT_EQ(played.play(PlayedGame::script("kitchen.json")), PlayScriptRunner::kFinished)
        << played.runner().failure();

    EXPECT_EQ(played.values("item_taken", "item"), (std::vector<std::string>{"Mug", "Mug", "RustyKey"}));
    EXPECT_EQ(played.values("item_stored", "item"), std::vector<std::string>{"RustyKey"});
    const auto used = played.named("item_used");
    ASSERT_EQ(used.size(), 1u) << "the first try at the cupboard, without the key, opens nothing";
    EXPECT_EQ(used[0].at("item"), "RustyKey");
    EXPECT_EQ(used[0].at("target"), "Cupboard");

    dusk::Runtime& runtime = played.game().runtime();
    const glm::vec3 putBack = runtime.find("/MugPutBackObject")->transform().position();
    EXPECT_NEAR(glm::distance(runtime.find("/Mug")->transform().position(), putBack), 0.0f, 1e-3f)
        << "the mug stands on its own spot again";
    EXPECT_TRUE(runtime.find("/Props/Cupboard")->getComponent<veldrift::VelInteraccionActivar>()->toggleOn);
    EXPECT_EQ(InventoryManagerScript::Instance()->inventoryQuantity(InventoryManagerScript::KeyOxido), 0)
        << "the key is used up";
}

} // namespace
