/*
 * Tests VelInteraccionActivar on scenes loaded from JSON: whether a use is allowed, and what a use
 * or a refusal does. The scene's events write notes and its sounds go to a recording backend, so
 * each test compares the order of events, the number of plays and the prompt text.
 * checkRequirement only decides, while activate and failToActivate carry out the result; the tests
 * call them separately, so activating the lock here involves no item. Configuration mistakes are
 * checked through the log.
 */
#include "InteractionFixture.h"

#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/VelInteraccionActivar.h"

namespace veldrift::test {
namespace {

using A = VelInteraccionActivar;
using Check = A::RequirementCheck;
using Items = InventoryManagerScript;

// Returns one scene object as JSON text. The type is the item type's name as the scene format
// spells it, such as "KeyRoom", and becomes the field that the requirement check compares.
std::string heldItem(const std::string& name, const std::string& type) {
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "BoxCollider" }, { "type": "Rigidbody" },
        { "type": "InteractableInventoryItemScript", "fields": { "inventoryItemType": ")" + type + R"(" } } ] })";
}

class ActivationTest : public InteractionFixture {
protected:
    // A lock with open, close and refused sounds, prompts and events.
    void loadLock(const std::string& fireType, const std::string& extra = "") {
        // The extra text is pasted in after the last field, so it has to start with a comma, as in
        // the toggleOnAtStart test. The prompt fields hold text keys such as "useLock", which the
        // lock shows as "Open the lock".
        load(R"({ "name": "Bag", "components": [ { "type": "InventoryManagerScript" } ] },
            { "name": "Lock", "position": [2, 1, 0], "components": [ { "type": "VelInteraccionActivar", "fields": {
                "eventFireType": ")" +
             fireType + R"(", "abreSound": "Open", "cierraSound": "Shut", "errorSound": "Nope",
                "toggleOnInteractionString": "useLock", "toggleOffInteractionString": "closeLock",
                "failedInteractionString": "lockedTxt",
                "ActivationEvent": )" +
             note("on") + R"(, "DeactivationEvent": )" + note("off") + R"(, "ActivationFailureEvent": )" +
             note("refused") + extra + R"( } } ] },)" + heldItem("HeldKey", "KeyRoom") + "," +
             heldItem("HeldRock", "Piedra"));
        // The lock can be looked up only after loading. The step then lets it start, so its prompt
        // and any switching at start are in place when a test continues.
        lock = get<A>("/Lock");
        step();
    }
    A* lock = nullptr;
};

TEST_F(ActivationTest, EachRequirementModeAcceptsAndRefuses) {
    loadLock("TOGGLE");
    auto* key = get<InteractableInventoryItemScript>("/HeldKey");
    auto* rock = get<InteractableInventoryItemScript>("/HeldRock");
    // One row is a full setup for the check: "required" applies to switching on,
    // "toggleOffNeedsItem" to switching off, and "held" is null for an empty hand.
    struct Case {
        const char* what;
        bool required;
        A::eInventoryRequirementMode mode;
        int needed;
        InteractableInventoryItemScript* held;
        int inBag;
        bool toggledOn;
        bool toggleOffNeedsItem;
        Check expected;
    };
    // The hand modes look at the type of the held item and ignore the quantity, so one key
    // satisfies a need of three. The bag mode compares the stored count with the quantity and
    // ignores the hand. The combined mode tries the hand first, and the result says which of the
    // two met the need. A lock that is switched on asks for the item if switching off requires it,
    // even when switching on is free.
    const Case cases[] = {
        {"nothing required", false, A::IN_HAND, 1, nullptr, 0, false, false, Check::NotRequired},
        {"hand: right item held", true, A::IN_HAND, 1, key, 0, false, false, Check::MetInHand},
        {"hand: one in hand is enough", true, A::IN_HAND, 3, key, 0, false, false, Check::MetInHand},
        {"hand: wrong item held", true, A::IN_HAND, 1, rock, 5, false, false, Check::NotMet},
        {"hand: only in the bag", true, A::IN_HAND, 1, nullptr, 5, false, false, Check::NotMet},
        {"bag: enough", true, A::IN_INVENTORY, 2, nullptr, 2, false, false, Check::MetInInventory},
        {"bag: one short", true, A::IN_INVENTORY, 2, nullptr, 1, false, false, Check::NotMet},
        {"bag: held does not count", true, A::IN_INVENTORY, 1, key, 0, false, false, Check::NotMet},
        {"either: the hand wins", true, A::IN_HAND_OR_INVENTORY, 1, key, 1, false, false, Check::MetInHand},
        {"either: the bag serves", true, A::IN_HAND_OR_INVENTORY, 1, rock, 1, false, false, Check::MetInInventory},
        {"either: neither", true, A::IN_HAND_OR_INVENTORY, 1, rock, 0, false, false, Check::NotMet},
        {"toggle on, switching off needs it", false, A::IN_INVENTORY, 1, nullptr, 0, true, true, Check::NotMet},
        {"toggle on, switching off has it", false, A::IN_INVENTORY, 1, nullptr, 1, true, true,
         Check::MetInInventory},
        {"toggle off, switching on is free", false, A::IN_INVENTORY, 1, nullptr, 0, false, true, Check::NotRequired},
    };
    Items* bag = Items::Instance();
    for (const Case& c : cases) {
        // Every field the check depends on is written again for each row, so no row inherits
        // anything from the one before it.
        lock->requiereObjetoInventario = c.required;
        // The required type stays the same throughout, which makes the key the right item and the
        // rock the wrong one.
        lock->requiredItemType = Items::KeyRoom;
        lock->requiredToBeInHand = c.mode;
        lock->requiredInventoryQuantity = c.needed;
        lock->toggleOn = c.toggledOn;
        lock->toggleOffRequiresInventory = c.toggleOffNeedsItem;
        bag->inventoryQuantities[Items::KeyRoom] = c.inBag;
        EXPECT_EQ(lock->checkRequirement(c.held, bag), c.expected) << c.what;
    }
}

TEST_F(ActivationTest, OnceFiresOnlyTheFirstTimeAndEverytimeAlways) {
    loadLock("ONCE");
    lock->activate();
    lock->activate();
    // The second use adds no event and no sound, so one entry and one play are expected after two
    // calls.
    EXPECT_EQ(notes(), std::vector<std::string>{"on"});
    EXPECT_EQ(plays("Open"), 1);
    EXPECT_EQ(audioBackend.playsOf("Open")[0].position, glm::vec3(2, 1, 0));

    // The same lock has already fired once. The new type ignores that, so two more uses bring the
    // total to three.
    lock->eventFireType = EVERYTIME;
    lock->activate();
    lock->activate();
    EXPECT_EQ(notes(), (std::vector<std::string>{"on", "on", "on"}));
    EXPECT_EQ(plays("Open"), 3);
}

TEST_F(ActivationTest, AToggleAlternatesEventsSoundsAndPrompts) {
    loadLock("TOGGLE");
    EXPECT_EQ(lock->interactionString, "Open the lock");
    lock->activate();
    EXPECT_TRUE(lock->IsToggledOn());
    // The prompt names what the next use will do, so it changes together with the state.
    EXPECT_EQ(lock->interactionString, "Close the lock");
    lock->activate();
    EXPECT_EQ(lock->interactionString, "Open the lock");
    lock->activate();
    EXPECT_EQ(notes(), (std::vector<std::string>{"on", "off", "on"}));
    // Three uses run on, off, on, which gives two opening sounds and one closing sound.
    EXPECT_EQ(plays("Open"), 2);
    EXPECT_EQ(plays("Shut"), 1);
}

TEST_F(ActivationTest, ARefusedUseShowsTheFailureTextWhichALaterUseLeavesInPlace) {
    loadLock("ONCE");
    // Called directly, so the refusal is tested without setting up a requirement that fails.
    lock->failToActivate();
    EXPECT_EQ(lock->interactionString, "It is locked");
    EXPECT_EQ(notes(), std::vector<std::string>{"refused"});
    EXPECT_EQ(plays("Nope"), 1);
    lock->activate();
    // Activating a ONCE lock fires its event but does not write the prompt again, so the text of
    // the refusal remains.
    EXPECT_EQ(lock->interactionString, "It is locked");
    EXPECT_EQ(notes(), (std::vector<std::string>{"refused", "on"}));
}

TEST_F(ActivationTest, AToggleSwitchedOnAtStartFiresOnceAndKeepsTheSwitchOnPrompt) {
    loadLock("TOGGLE", R"(, "toggleOnAtStart": true)");
    EXPECT_TRUE(lock->IsToggledOn());
    // The single note comes from the start itself, since the test never calls activate.
    EXPECT_EQ(notes(), std::vector<std::string>{"on"});
    EXPECT_EQ(lock->interactionString, "Open the lock");
    // The scene text sets no layer, so the component must have put its object on this one.
    EXPECT_EQ(lock->object().layer(), runtime.layers().byName("Mecanismos"));
    EXPECT_EQ(lock->getInteractionType(), BaseInteraccion::ACTIVATE);
}

TEST_F(ActivationTest, ConfigurationFaultsAreLogged) {
    // Two objects are needed because the last two messages exclude each other: one is about an
    // event that a ONCE object will not use, the other about a TOGGLE object that lacks it.
    // "Greedy" names no fire type and so also shows that ONCE is the default.
    load(R"({ "name": "Greedy", "components": [ { "type": "VelInteraccionActivar", "fields": {
              "requiereObjetoInventario": true, "requiredItemType": "Palanca", "requiredInventoryQuantity": 2,
              "requiredToBeInHand": "IN_HAND", "toggleOnAtStart": true, "toggleOffAtStart": true,
              "DeactivationEvent": )" +
         note("off") + R"( } } ] },
            { "name": "Switch", "components": [ { "type": "VelInteraccionActivar", "fields": { "eventFireType": "TOGGLE" } } ] })");
    step();
    EXPECT_TRUE(log.contains("OrvInteractableActivateScript:: Object 'Greedy' is configured to require more than one "
                             "'Palanca' but also that the 'Palanca's are in player's hand. Player can only activate "
                             "with one object in hand at a time. This activation will not work correctly."));
    EXPECT_TRUE(log.contains("OrvInteractableActivateScript:: Object 'Greedy' has both Toggle On At Start and Toggle "
                             "Off At Start set to true."));
    EXPECT_TRUE(log.contains("Object 'Greedy' is of fire type 'ONCE', but has a DeactivationEvent specified. This "
                             "event will not fire unless you use TOGGLE type."));
    EXPECT_TRUE(log.contains("Object 'Switch' is of fire type 'TOGGLE', but has no DeactivationEvent specified. "
                             "Consider using a different type."));
}

} // namespace
} // namespace veldrift::test
