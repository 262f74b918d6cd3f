/*
 * Loads small JSON scenes, stores items in the bag and checks what is left: entries, counts, log
 * lines and objects. The bag and a recording component sit on the same Manager object, so an item
 * taken out of the bag shows up as text in that component's list. The scene text comes from one
 * helper for items and one for the bag, and most tests then store the items in a chosen order.
 * Tests that expect an object to be gone run a step between the removal and the look-up. The later
 * tests turn to single items: consuming, a bad type number, the pick-up pause and put-back spots.
 */
#include "InteractionFixture.h"

#include "interaction/DejarObjeto.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InventoryConsumer.h"
#include "interaction/InventoryHandOver.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace veldrift::test {
namespace {

using Items = InventoryManagerScript;

// Stands in for the interaction manager: records what the bag hands over.
struct HandOverProbe : dusk::Component, InventoryHandOver {
    DUSK_COMPONENT(HandOverProbe)
    static void describe(dusk::TypeBuilder<HandOverProbe>&) {}
    // All three calls end in record(), which builds its text at once, so a record such as "drop
    // Pipe" stays readable whatever becomes of the item later.
    void dropObjectFromInventory(InteractableInventoryItemScript* item) override { record("drop", item); }
    void holdObjectFromInventory(InteractableInventoryItemScript* item) override { record("hold", item); }
    void consumeObjectFromInventory(InteractableInventoryItemScript* item) override { record("consume", item); }
    void record(const std::string& what, InteractableInventoryItemScript* item) {
        received.push_back(what + " " + item->object().name());
    }
    // Holds the calls in the order they came, so a test can compare order and content in one
    // check.
    std::vector<std::string> received;
};

// Adds no behaviour of its own: it gives scenes a concrete type to name, and the tests see what
// InventoryConsumer itself does.
struct TestConsumer : InventoryConsumer {
    DUSK_COMPONENT(TestConsumer)
    static void describe(dusk::TypeBuilder<TestConsumer>&) {}
};

// Builds the JSON of one item object. The extra text goes straight after the stackable value, so
// it must start with a comma, as in ', "canBeHeld": true'. Every item gets the same itemName key,
// so items of different types still show the same translated name.
std::string item(const std::string& name, const std::string& type, bool stackable = false,
                 const std::string& extra = "") {
    // Nothing escapes name and type, so neither may hold a quote or a backslash.
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "BoxCollider" }, { "type": "Rigidbody" },
        { "type": "InteractableInventoryItemScript", "fields": { "inventoryItemType": ")" + type +
           R"(", "itemName": "keyName", "stackable": )" + (stackable ? "true" : "false") + extra + " } } ] }";
}

class InventoryTest : public InteractionFixture {
protected:
    // The scenes name both types, so they have to be registered before any test loads one.
    InventoryTest() {
        registry.add<HandOverProbe>();
        registry.add<TestConsumer>();
    }
    // The Manager object is followed by a comma, so items must hold at least one object or the
    // JSON breaks.
    void loadBag(const std::string& items) {
        load(R"({ "name": "Manager", "components": [ { "type": "InventoryManagerScript" }, { "type": "HandOverProbe" } ] },
             )" + items);
        // Fetched after each load, because the bag belongs to the scene just loaded.
        bag = Items::Instance();
        // ASSERT macros work only in functions that return void, which is why the bag is kept in a
        // member and not returned.
        ASSERT_NE(bag, nullptr);
    }
    InteractableInventoryItemScript* at(const std::string& name) {
        return get<InteractableInventoryItemScript>("/" + name);
    }
    // Stores an item the way the interaction manager does: a unit that only
    // raised a stack's count is destroyed.
    void store(const std::string& name) {
        InteractableInventoryItemScript* it = at(name);
        // A false result means the bag kept no entry for this unit. With Tinta1, Tinta2 and Tinta3
        // stored in turn, the first call gives true and the other two false, so only Tinta1 stays
        // in the scene.
        if (!bag->addInventoryItem(it)) runtime.destroy(&it->object());
    }
    // Names come in the order the bag holds them, so comparisons check order too. An entry that no
    // longer refers to an object is shown as "(gone)" and not dereferenced.
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const auto& entry : bag->inventoryItems) names.push_back(entry ? entry->object().name() : "(gone)");
        return names;
    }

    // Null until loadBag() has run; the test does not own it.
    Items* bag = nullptr;
};

// One entry carries the whole count: three units stored, 3 - 2 = 1 leaves the entry and its object
// in place, and 1 - 1 = 0 takes both away.
TEST_F(InventoryTest, StackableItemsShareOneEntryAndLoseItOnlyWithTheirLastUnit) {
    loadBag(item("Tinta1", "Tinta", true) + "," + item("Tinta2", "Tinta", true) + "," + item("Tinta3", "Tinta", true));
    for (const char* name : {"Tinta1", "Tinta2", "Tinta3"}) store(name);
    step();
    // The entry is the first unit stored; later units only add to its count.
    EXPECT_EQ(listed(), std::vector<std::string>{"Tinta1"});
    EXPECT_EQ(bag->inventoryQuantity(Items::Tinta), 3);
    EXPECT_EQ(runtime.find("/Tinta2"), nullptr);

    bag->destroyInventoryItemsOfType(Items::Tinta, 2);
    step();
    EXPECT_EQ(listed(), std::vector<std::string>{"Tinta1"});
    EXPECT_EQ(bag->inventoryQuantity(Items::Tinta), 1);

    bag->destroyInventoryItemsOfType(Items::Tinta, 1);
    step();
    EXPECT_TRUE(bag->inventoryItems.empty());
    EXPECT_EQ(bag->inventoryQuantity(Items::Tinta), 0);
    EXPECT_EQ(runtime.find("/Tinta1"), nullptr);
}

TEST_F(InventoryTest, SeparateItemsAreRemovedByTypeFirstStoredFirstAndNeverBeyondTheCount) {
    loadBag(item("KeyA", "KeyRoom") + "," + item("KeyB", "KeyRoom") + "," + item("Shovel", "Pala"));
    // The stored order differs from the scene order on purpose: the lists expected below follow
    // the order of storing.
    for (const char* name : {"KeyA", "Shovel", "KeyB"}) store(name);
    EXPECT_EQ(bag->inventoryQuantity(Items::KeyRoom), 2);

    bag->destroyInventoryItemsOfType(Items::KeyRoom, 1);
    step();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Shovel", "KeyB"}));
    EXPECT_EQ(runtime.find("/KeyA"), nullptr);

    // The request is all or nothing. With one key left, asking for two removes none, not the one
    // that is there.
    bag->destroyInventoryItemsOfType(Items::KeyRoom, 2);
    EXPECT_TRUE(log.contains("OrvInventoryManagerScript.destroyInventoryItemsOfType() asked to destroy 2 items of "
                             "type 'KeyRoom', but there are only 1 items. Doing nothing."));
    EXPECT_EQ(bag->inventoryQuantity(Items::KeyRoom), 1);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Shovel", "KeyB"}));
}

TEST_F(InventoryTest, InventoryDataListsEntriesByTypeWithTheirCountsAndTranslatedNames) {
    loadBag(item("Shovel", "Pala", false, R"(, "canBeHeld": true)") + "," + item("Ink1", "Tinta", true) + "," +
            item("Ink2", "Tinta", true));
    // The shovel is stored first yet comes second in the data, which shows that the order there
    // goes by type and not by time of storing.
    for (const char* name : {"Shovel", "Ink1", "Ink2"}) store(name);
    const std::vector<InventoryItemData> data = bag->getInventoryData();
    ASSERT_EQ(data.size(), 2u);
    // The stack is listed under the id of its first unit, Ink1; Ink2 was merged into the count of
    // 2.
    EXPECT_EQ(data[0].ObjectInstanceID(), at("Ink1")->object().instanceId());
    EXPECT_EQ(data[0].Quantity(), 2);
    EXPECT_TRUE(data[0].Stackable());
    // The shovel reads "Rusty key" because item() gives every item the key keyName.
    EXPECT_EQ(data[1].ItemName(), "Rusty key");
    EXPECT_TRUE(data[1].CanBeHeld());
    EXPECT_EQ(data[1].Quantity(), 1);
}

TEST_F(InventoryTest, AnItemsNameFollowsTheLanguage) {
    loadBag(item("Key", "KeyOxido"));
    EXPECT_EQ(at("Key")->ItemName(), "Rusty key");
    // The same item gives other words right after the switch, without a reload or a step, so
    // callers should ask for the name again and not keep a copy.
    texts.setLanguage("Spanish");
    EXPECT_EQ(at("Key")->ItemName(), "Llave oxidada");
}

// The result is the number of units of that type still in the bag, or -1 when nothing was taken
// out. KeyB leaves 1 because KeyA is still there; Pipe and then KeyA leave 0.
TEST_F(InventoryTest, TakingAnItemOutHandsItToTheManagerAndUnknownOrStackedUnitsChangeNothing) {
    loadBag(item("KeyA", "KeyRoom") + "," + item("KeyB", "KeyRoom") + "," + item("Pipe", "Palanca") + "," +
            item("Ink1", "Tinta", true) + "," + item("Ink2", "Tinta", true));
    for (const char* name : {"KeyA", "KeyB", "Pipe", "Ink1", "Ink2"}) store(name);
    auto* manager = get<HandOverProbe>("/Manager");

    // KeyB was stored after KeyA, yet it is the one taken: the instance id picks the item, not the
    // type.
    EXPECT_EQ(bag->holdItemFromInventory(at("KeyB")->object().instanceId()), 1);
    EXPECT_EQ(bag->dropItemFromInventory(at("Pipe")->object().instanceId()), 0);
    EXPECT_EQ(bag->consumeItemFromInventory(at("KeyA")->object().instanceId()), 0);
    EXPECT_EQ(manager->received, (std::vector<std::string>{"hold KeyB", "drop Pipe", "consume KeyA"}));

    EXPECT_EQ(bag->holdItemFromInventory(9999), -1);
    EXPECT_TRUE(log.contains(
        "OrvInventoryManagerScript.holdItemFromInventory() could not find inventory item with instanceID '9999'"));

    // One unit of a stack cannot leave yet; the stack stays whole.
    EXPECT_EQ(bag->dropItemFromInventory(at("Ink1")->object().instanceId()), -1);
    EXPECT_EQ(bag->inventoryQuantity(Items::Tinta), 2);
    EXPECT_EQ(listed(), std::vector<std::string>{"Ink1"});
    // Still the three earlier calls, so neither refused request reached the manager.
    EXPECT_EQ(manager->received.size(), 3u);
}

TEST_F(InventoryTest, ConsumableItemsUseTheirConsumerWhichRemovesTheObjectWhenDone) {
    // Pill is written out by hand because item() has no place for a further component.
    loadBag(R"({ "name": "Pill", "components": [ { "type": "BoxCollider" }, { "type": "Rigidbody" }, { "type": "TestConsumer" },
               { "type": "InteractableInventoryItemScript", "fields": { "canBeConsumed": true } } ] },)" +
            item("Lonely", "Foto", false, R"(, "canBeConsumed": true)"));
    step();
    EXPECT_TRUE(log.contains("OrvInteractableInventoryItemScript:: Object 'Lonely' has no OrvInventoryConsumer "
                             "attached, but is marked as consumable! Consuming this item will cause errors."));
    auto* consumer = get<TestConsumer>("/Pill");
    at("Pill")->consumeInventoryItem();
    EXPECT_TRUE(consumer->ConsumptionStarted());
    // A frame passes while consumption is under way and the object stays; only finishConsumption()
    // leads to its removal.
    step();
    EXPECT_NE(runtime.find("/Pill"), nullptr);
    consumer->finishConsumption();
    step();
    EXPECT_EQ(runtime.find("/Pill"), nullptr);
}

TEST_F(InventoryTest, AnItemTypeNumberOutsideTheListStopsTheLoad) {
    const auto file = tempDir() / "bad-item.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(file) << R"({ "scene": "bad", "objects": [ { "name": "Odd", "components": [
        { "type": "InteractableInventoryItemScript", "fields": { "inventoryItemType": 20 } } ] } ] })";
    auto op = runtime.sceneLoader().loadFile(file);
    ASSERT_FALSE(op->succeeded());
    // The message names the object path, the component, the field, the value and the allowed
    // range.
    EXPECT_NE(op->error().find("/Odd: InteractableInventoryItemScript.inventoryItemType: value 20 is outside 0..19"),
              std::string::npos)
        << op->error();
}

TEST_F(InventoryTest, RestarPickupRefusesTakingTheItemForOneAndAHalfSeconds) {
    loadBag(item("Key", "KeyOxido"));
    step();
    at("Key")->restarPickup();
    EXPECT_FALSE(at("Key")->pickupPermitted);
    // 70 steps are still inside the 1.5 s and 76 are past it. A step of 0.02 s fits both: 1.4 s,
    // then 1.52 s.
    step(70);
    EXPECT_FALSE(at("Key")->pickupPermitted);
    step(6);
    EXPECT_TRUE(at("Key")->pickupPermitted);
}

// A number in brackets after the name is ignored, with or without a space before it. "Keycard"
// also starts with "Key" but does not match, so a plain prefix test would not do.
TEST_F(InventoryTest, PutBackSpotsMatchTheNameStemOnly) {
    // The js delimiter is needed because the names contain a bracket followed by a quote, which
    // would end an ordinary raw string.
    load(R"js({ "name": "Spot", "components": [ { "type": "BoxCollider" }, { "type": "DejarObjeto", "fields": { "myPickupObject": "/Key" } } ] },
            { "name": "Key" }, { "name": "Key (1)" }, { "name": "Key(2)" }, { "name": "Keycard" }, { "name": "Box" })js");
    auto* spot = get<DejarObjeto>("/Spot");
    EXPECT_EQ(spot->objectNameToMatch, "Key");
    // The scene sets neither the layer nor the trigger flag, so both come from the DejarObjeto
    // component.
    EXPECT_EQ(runtime.find("/Spot")->layer(), runtime.layers().byName("PutBackObjects"));
    EXPECT_TRUE(runtime.find("/Spot")->getComponent<dusk::BoxCollider>()->isTrigger);
    const std::pair<const char*, bool> cases[] = {
        {"/Key", true}, {"/Key (1)", true}, {"/Key(2)", true}, {"/Keycard", false}, {"/Box", false}};
    for (const auto& [path, fits] : cases) {
        EXPECT_EQ(spot->putBackMatchesObject(*runtime.find(path)), fits) << path;
    }
}

TEST_F(InventoryTest, APickupCanMakeItsOwnPutBackSpotShapedLikeIt) {
    load(R"js({ "name": "Key (2)", "position": [1, 2, 3], "scale": [2, 2, 2], "components": [
               { "type": "SphereCollider", "fields": { "radius": 0.25, "center": [0, 0.1, 0] } }, { "type": "Rigidbody" },
               { "type": "InteractablePickupScript", "fields": { "autoGeneratePutBackObject": true, "interactionDistance": 1.5 } } ] },
            { "name": "Plain", "components": [ { "type": "Rigidbody" },
               { "type": "InteractablePickupScript", "fields": { "autoGeneratePutBackObject": true } } ] },
            { "name": "Key" })js");
    // The spot's name is the full object name plus a suffix, number included, while its matching
    // uses the stem "Key".
    dusk::SceneObject* spotObject = runtime.find("/Key (2)PutBackObject");
    ASSERT_NE(spotObject, nullptr);
    EXPECT_EQ(spotObject->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(spotObject->transform().localScale(), glm::vec3(2, 2, 2));
    auto* sphere = spotObject->getComponent<dusk::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
    // The scale of 2 is copied to the spot as well, so the radius is carried over as 0.25 and not
    // as the scaled 0.5.
    EXPECT_FLOAT_EQ(sphere->radius, 0.25f);
    EXPECT_EQ(sphere->center, glm::vec3(0, 0.1f, 0));
    auto* spot = spotObject->getComponent<DejarObjeto>();
    EXPECT_FLOAT_EQ(spot->getInteractionDistance(), 1.5f);
    EXPECT_TRUE(spot->putBackMatchesObject(*runtime.find("/Key")));
    EXPECT_EQ(runtime.find("/Key (2)")->layer(), runtime.layers().byName("PickupObjects"));

    // Plain has no collider to copy, and still gets its spot; the gap is only logged.
    EXPECT_NE(runtime.find("/PlainPutBackObject"), nullptr);
    EXPECT_TRUE(log.contains("OrvInteractablePickupScript:: Object 'Plain' has a collider kind that put-back spots do "
                             "not handle; its spot has no collider."));
}

} // namespace
} // namespace veldrift::test
