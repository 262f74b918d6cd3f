/*
 * Drives the interaction manager through whole scenes: what it looks at, what the interact, close
 * and menu buttons do, and how hand, bag, docks and throws follow. Each scene joins the fixed rig
 * of player, camera and manager with objects built by the text helpers. Loading ends the opening
 * cutscene and runs two frames, so the manager has already chosen its target when a test presses a
 * button. Results are read from the manager's state, its HUD record, object paths and layers, and
 * probes that stand in for the message line and the hint icons.
 */
#include <functional>

#include "InteractionFixture.h"
#include "core/CamController.h"
#include "core/ControlPlayer.h"
#include "core/CoreComponents.h"
#include "core/GameGestorLink.h"
#include "core/InputManager.h"
#include "interaction/DejarObjeto.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionManagerScript.h"
#include "ui/VelSimpleMenu.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/ManagerHudLink.h"
#include "interaction/VelInteraccionActivar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Transform.h"

namespace veldrift::test {
namespace {

// The game manager's message line: the terms it is asked to show.
struct GameGestorProbe : dusk::test::LinkProbe<GameGestorLink> {
    DUSK_COMPONENT(GameGestorProbe)
    static void describe(dusk::TypeBuilder<GameGestorProbe>&) {}
    // Keeps the terms as asked for, untranslated, so the checks compare keys such as "nolaunch".
    void SacaTexto(const std::string& term) override { shown.push_back(term); }
    std::vector<std::string> shown;
};

// The hint icons' manager, which the game does not have yet: the hint
// objects whose icons it was told to drop.
struct ManagerHudProbe : dusk::test::LinkProbe<ManagerHudLink> {
    bool removeHudIcon(dusk::SceneObject& hintObject) override {
        // The name is copied because the key that owns the hint is used up in the same action, and
        // the object may be gone when the test looks.
        removed.push_back(hintObject.name());
        return true;
    }
    std::vector<std::string> removed;
};

// The player on the floor looking along +z from eye height 1.6, with the
// camera's hand, toss, examine and storage points, and the manager with
// its bag. Interactables go in front of the eyes.
const std::string kRig = R"(
  { "name": "Floor", "layer": 19, "position": [0, -0.5, 0],
    "components": [ { "type": "BoxCollider", "fields": { "size": [20, 1, 20] } } ] },
  { "name": "Input", "components": [ { "type": "InputManager" } ] },
  { "name": "Messages", "components": [ { "type": "GameGestorProbe" } ] },
  { "name": "Player", "layer": 10,
    "components": [ { "type": "CharacterController", "fields": { "height": 1.8, "radius": 0.3, "center": [0, 0.9, 0] } },
                    { "type": "VeliPlayer" }, { "type": "ControlPlayer" } ] },
  { "name": "Cam", "position": [0, 1.6, 0],
    "components": [ { "type": "Camera", "fields": { "nearClipPlane": 0.05 } },
                    { "type": "CamController", "fields": { "mCamera": "." } } ],
    "children": [ { "name": "Hand", "position": [0.3, -0.3, 0.6] }, { "name": "Toss", "position": [0, 0, 0.4] },
                  { "name": "Examine", "position": [0, 0, 0.5] }, { "name": "Storage", "position": [0, -1, 0] } ] },
  { "name": "Manager",
    "components": [ { "type": "InventoryManagerScript" },
                    { "type": "InteractionManagerScript",
                      "fields": { "interactionLayerMask": -3585, "putbackLayerMask": 2048, "myLayerMask": 3584 } } ] }
)";

// `position` is a JSON array as text, and `extra` must begin with a comma since it follows another
// field. Layer 8 is open to the rig's interaction mask: -3585 is every bit except 3584, which is
// 512 + 1024 + 2048, or layers 9, 10 and 11.
std::string pickup(const std::string& name, const std::string& position, const std::string& extra = "") {
    return R"({ "name": ")" + name + R"(", "layer": 8, "position": )" + position + R"(,
      "components": [ { "type": "BoxCollider", "fields": { "size": [0.2, 0.2, 0.2] } },
                      { "type": "Rigidbody", "fields": { "isKinematic": true } },
                      { "type": "InteractablePickupScript", "fields": { "interactionDistance": 2.0 )" +
           extra + R"( } } ] })";
}

// Unlike pickup(), the comma is already written before `fields`, so that text must not be empty or
// begin with one. `children` takes whole objects, or nothing.
std::string item(const std::string& name, const std::string& position, const std::string& fields,
                 const std::string& children = "") {
    return R"({ "name": ")" + name + R"(", "layer": 8, "position": )" + position + R"(,
      "components": [ { "type": "BoxCollider", "fields": { "size": [0.2, 0.2, 0.2] } },
                      { "type": "Rigidbody", "fields": { "isKinematic": true } },
                      { "type": "InteractableInventoryItemScript", "fields": { "interactionDistance": 2.0, )" +
           fields + R"( } } ], "children": [ )" + children + " ] }";
}

// A free function because activatable() builds its text outside the fixture, where the protected
// note() cannot be reached.
std::string noteEvent(const std::string& word) {
    return R"([ { "target": "/Log", "component": "EventProbe", "operation": "Note", "argument": ")" + word + R"(" } ])";
}

// Notes "opened" when the use succeeds and "refused" when a requirement fails, so the log tells
// the outcomes apart. The comma before `fields` is added here if there are any.
std::string activatable(const std::string& fields) {
    return R"({ "name": "Target", "layer": 12, "position": [0, 1.6, 1.2],
      "components": [ { "type": "BoxCollider", "fields": { "size": [0.4, 0.4, 0.1] } },
                      { "type": "VelInteraccionActivar", "fields": { "ActivationEvent": )" +
           noteEvent("opened") + R"(, "ActivationFailureEvent": )" + noteEvent("refused") +
           (fields.empty() ? "" : ", " + fields) + R"( } } ] })";
}

// The seat's local (0, -1.6, 1.0) cancels the dock's height and gives (0, 0, 2.2) in the world, on
// the floor's surface. With smoothDock off, a few frames are enough to finish docking.
const std::string kDock = R"({ "name": "Target", "layer": 12, "position": [0, 1.6, 1.2],
  "components": [ { "type": "BoxCollider", "fields": { "size": [0.6, 0.6, 0.1] } },
                  { "type": "InteractableDockScript", "fields": { "myDockTransform": "Seat", "myFocusTransform": "Focus",
                                                                  "smoothDock": false, "canInteractWithWhileHoldingObject": false } } ],
  "children": [ { "name": "Seat", "position": [0, -1.6, 1.0] }, { "name": "Focus", "position": [0, 0, 3] } ] })";

class InteractionManagerTest : public InteractionFixture {
protected:
    InteractionManagerTest() {
        // The rig's player, camera and manager types must be known by name before loadWith() reads
        // them. ManagerHudProbe is not registered, since its test adds it to an object directly.
        registerCoreComponents(registry);
        dusk::registerRenderComponents(registry);
        registry.add<GameGestorProbe>();
    }

    // Takes a list of objects without a leading comma, or an empty string for the rig alone.
    void loadWith(const std::string& objects) {
        load(kRig + (objects.empty() ? "" : ", " + objects));
        manager()->EndCutscene(false);  // the player starts frozen until the opening ends
        step(2);
    }
    // Pressed in one frame, acted on in the next.
    void tap(const char* button) {
        runtime.input().pressButton(button);
        step();
        runtime.input().releaseButton(button);
        step();
    }
    InteractionManagerScript* manager() { return InteractionManagerScript::Instance(); }
    InventoryManagerScript* bag() { return InventoryManagerScript::Instance(); }
    dusk::SceneObject* held() { return manager()->getHeldObject(); }
    // Puts an object into the hand without looking, reach or a button, so a test can begin with a
    // full hand. Afterwards the object is found under /Cam/Hand and no longer at its first path.
    void hold(const char* path) {
        manager()->holdObjectFromGameLoad(runtime.find(path));
        step();
    }
    void turnCamera(float yawDegrees) {
        runtime.find("/Cam")->transform().setEulerAngles({0.0f, yawDegrees, 0.0f});
        step();
    }
    // The path must be the current one, because taking, storing and tossing an object change its
    // parent.
    int layerOf(const char* path) { return runtime.find(path)->layer(); }
    const std::vector<std::string>& messages() { return get<GameGestorProbe>("/Messages")->shown; }
};

TEST_F(InteractionManagerTest, TheInteractActionDependsOnTheLookedAtTypeAndTheHand) {
    struct Row {
        // One case of the table: the object ahead, whether the hand starts full, and the checks
        // after one press. The checks look everything up again when they run, as each row loads
        // its own scene.
        const char* what;
        std::string target;
        bool holdSpare;
        std::function<void()> check;
    };
    const std::string here = "[0, 1.6, 1.2]";
    const std::vector<Row> rows = {
        {"pickup, empty hand: into the hand", pickup("Target", here), false,
         [this] {
             EXPECT_EQ(held(), runtime.find("/Cam/Hand/Target"));
             // A held object moves to layer 9, which the interaction mask leaves out, so it cannot
             // block the view of what lies behind it. Its collider becomes a trigger for as long
             // as it is carried.
             EXPECT_EQ(layerOf("/Cam/Hand/Target"), 9);
             EXPECT_TRUE(get<dusk::BoxCollider>("/Cam/Hand/Target")->isTrigger);
         }},
        {"pickup, holding another: the other is tossed", pickup("Target", here), true,
         [this] {
             EXPECT_EQ(held()->name(), "Target");
             // The tossed object is back at the root under its old path, on its old layer, and
             // physics moves it again although it was loaded as kinematic.
             EXPECT_EQ(layerOf("/Spare"), 8);
             EXPECT_FALSE(get<dusk::Rigidbody>("/Spare")->isKinematic());
         }},
        {"inventory item: into the hand", item("Target", here, R"("inventoryItemType": "KeyRoom")"), false,
         [this] { EXPECT_EQ(held()->name(), "Target"); }},
        {"inventory item straight to the bag", item("Target", here, R"("inventoryItemType": "KeyRoom", "directoInventario": true)"),
         false,
         [this] {
             EXPECT_EQ(held(), nullptr);
             EXPECT_EQ(bag()->inventoryQuantity(InventoryManagerScript::KeyRoom), 1);
         }},
        {"activatable, empty hand", activatable(""), false,
         [this] { EXPECT_EQ(notes(), std::vector<std::string>{"opened"}); }},
        {"activatable refusing use while holding", activatable(R"("canInteractWithWhileHoldingObject": false)"), true,
         [this] {
             // Neither event fires: a full hand stops the use before the requirements are judged,
             // so "refused" is not noted either.
             EXPECT_TRUE(notes().empty());
             EXPECT_EQ(held()->name(), "Spare");
         }},
        {"dock, empty hand: docking starts", kDock, false,
         [this] {
             EXPECT_EQ(manager()->currentDock.get(), runtime.find("/Target"));
             // The player leaves layer 10 as soon as docking starts and gets it back after
             // undocking.
             EXPECT_EQ(layerOf("/Player"), 0);
             EXPECT_TRUE(get<InteractableDockScript>("/Target")->occupied);
         }},
        {"dock refusing use while holding", kDock, true,
         [this] { EXPECT_FALSE(manager()->currentDock); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The spare stands off to the side in each row, out of the line of sight, so that it is
        // not the target even when it is not held.
        loadWith(row.target + ", " + pickup("Spare", "[3, 1, 3]"));
        if (row.holdSpare) hold("/Spare");
        // Stops the test if the target was not picked up by the look. Rows that expect nothing to
        // happen would otherwise pass for the wrong reason.
        ASSERT_EQ(manager()->currentInteractableObject.get(), runtime.find("/Target"));
        tap("Interact");
        row.check();
    }
}

TEST_F(InteractionManagerTest, ReachIsStrictlyLessThanTheObjectsDistanceAndTheRecordFollows) {
    // The view ray starts on the near plane (0.05) and the box's face is
    // 0.1 before its centre: faces just beyond and just within 2.0 of reach.
    for (const float face : {2.002f, 1.998f}) {
        SCOPED_TRACE(face);
        // For 2.002 the centre is at 2.152 and the near face at 2.052, which is 2.002 from the
        // ray's start and out of reach. For 1.998 the centre is at 2.148 and the box is within
        // reach.
        const float z = 0.05f + face + 0.1f;
        loadWith(pickup("Cup", "[0, 1.6, " + std::to_string(z) + "]", R"(, "interactionString": "Take the cup")"));
        const bool inReach = face < 2.0f;
        EXPECT_EQ(manager()->currentInteractableObject.get(), inReach ? runtime.find("/Cup") : nullptr);
        EXPECT_EQ(manager()->myHUDData.lookedAtType, inReach ? BaseInteraccion::PICKUP : BaseInteraccion::NULL_TYPE);
        // Out of reach, the record holds the null type and an empty text and not what an earlier
        // look left in it.
        EXPECT_EQ(manager()->myHUDData.lookedAtInteractionString, inReach ? "Take the cup" : "");
    }
}

TEST_F(InteractionManagerTest, ItemRequirementsAreCheckedAgainstTheHandAndTheBag) {
    // Hand or bag: the hand wins and, used up, only the held key goes, and
    // its hint icon with it.
    loadWith(activatable(R"("requiereObjetoInventario": true, "requiredItemType": "KeyRoom", "removeOnUse": true)") +
             ", " + item("Key", "[3, 1, 3]", R"("inventoryItemType": "KeyRoom")", R"({ "name": "Hint" })") + ", " +
             item("Key2", "[4, 1, 3]", R"("inventoryItemType": "KeyRoom")"));
    auto* icons = runtime.createObject("HintIcons")->addComponent<ManagerHudProbe>();
    // One matching key goes into the bag and the other into the hand, so the requirement could be
    // met from either place and the counts below show which was spent.
    manager()->putObjectIntoInventory(get<InteractableInventoryItemScript>("/Key2"), false);
    hold("/Key");
    tap("Interact");
    EXPECT_EQ(notes(), std::vector<std::string>{"opened"});
    EXPECT_EQ(held(), nullptr);
    EXPECT_EQ(bag()->inventoryQuantity(InventoryManagerScript::KeyRoom), 1);
    EXPECT_EQ(icons->removed, std::vector<std::string>{"Hint"});

    // Two needed in the bag, one there: refused, nothing spent.
    loadWith(activatable(R"("requiereObjetoInventario": true, "requiredItemType": "Piedra", "requiredInventoryQuantity": 2,
                          "requiredToBeInHand": "IN_INVENTORY", "removeOnUse": true)") +
             ", " + item("Stone", "[3, 1, 3]", R"("inventoryItemType": "Piedra")"));
    manager()->putObjectIntoInventory(get<InteractableInventoryItemScript>("/Stone"), false);
    tap("Interact");
    // An unmet requirement does fire the failure event, unlike a use refused because the hand is
    // full.
    EXPECT_EQ(notes(), std::vector<std::string>{"refused"});
    EXPECT_EQ(bag()->inventoryQuantity(InventoryManagerScript::Piedra), 1);
}

TEST_F(InteractionManagerTest, AThrowIntoANearWallIsRefusedAndAFartherOneGoes) {
    for (const float wallDistance : {0.5f, 1.0f}) {
        SCOPED_TRACE(wallDistance);
        // The wall is 0.1 thick, so a centre at distance + 0.05 puts its near face exactly at the
        // distance: 0.55 for 0.5.
        loadWith(R"({ "name": "Wall", "layer": 14, "position": [0, 1.6, )" + std::to_string(wallDistance + 0.05f) + R"(],
                      "components": [ { "type": "BoxCollider", "fields": { "size": [4, 4, 0.1] } } ] }, )" +
                 pickup("Cup", "[3, 1, 3]"));
        hold("/Cup");
        manager()->Depositar();  // no put-back spot: a throw
        step();
        // The branch follows the constant, and the two distances must stay on either side of it.
        // With a clearance outside that range both rounds would check the same outcome.
        if (wallDistance < InteractionManagerScript::kThrowClearance) {
            EXPECT_EQ(held(), runtime.find("/Cam/Hand/Cup"));
            EXPECT_EQ(messages(), std::vector<std::string>{"nolaunch"});
        } else {
            EXPECT_EQ(held(), nullptr);
            EXPECT_TRUE(messages().empty());
            // A throw that goes returns the cup to the root and to layer 8, where it can be looked
            // at and taken again.
            EXPECT_EQ(layerOf("/Cup"), 8);
        }
    }
}

TEST_F(InteractionManagerTest, AHeldObjectGoesBackOnlyOnItsOwnSpot) {
    loadWith(pickup("Cup", "[0, 1.6, 1.2]", R"(, "autoGeneratePutBackObject": true, "putBackString": "Put it back")") +
             ", " + pickup("Plate", "[1.5, 1.6, 1.2]", R"(, "autoGeneratePutBackObject": true)"));
    tap("Interact");
    ASSERT_EQ(held()->name(), "Cup");
    // Gives the manager frames to see the generated spot, which stands where the cup was and can
    // be hit now that the cup is in the hand.
    step(2);
    // Still looking at the cup's own spot: a fitting put-back target.
    EXPECT_EQ(manager()->currentPutbackObject->name(), "CupPutBackObject");
    EXPECT_EQ(manager()->myHUDData.lookedAtType, BaseInteraccion::PUT_BACK);
    EXPECT_EQ(manager()->myHUDData.lookedAtPickupPutbackString, "Put it back");

    // The plate's spot does not fit the cup.
    turnCamera(glm::degrees(std::atan2(1.5f, 1.2f)));
    runtime.find("/Plate")->transform().setPosition({5.0f, 1.0f, 5.0f});  // its spot stays where it stood
    step(2);
    EXPECT_FALSE(manager()->currentPutbackObject);
    EXPECT_EQ(manager()->myHUDData.lookedAtType, BaseInteraccion::NULL_TYPE);

    turnCamera(0.0f);
    step();
    // The same button that took the cup puts it back when a fitting spot is in view, where
    // Depositar without one throws.
    tap("Interact");
    EXPECT_EQ(held(), nullptr);
    const dusk::Transform& cup = runtime.find("/Cup")->transform();
    EXPECT_NEAR(glm::distance(cup.position(), glm::vec3(0.0f, 1.6f, 1.2f)), 0.0f, 1e-4f);
    EXPECT_EQ(get<dusk::Rigidbody>("/Cup")->velocity(), glm::vec3(0.0f));
    // Right after the return the collider is still a trigger; the body settles over the frames
    // that follow.
    EXPECT_TRUE(get<dusk::BoxCollider>("/Cup")->isTrigger);
    step(10);  // back to its resting body, gravity still off: it stays on the spot
    EXPECT_NEAR(glm::distance(cup.position(), glm::vec3(0.0f, 1.6f, 1.2f)), 0.0f, 1e-4f);
}

TEST_F(InteractionManagerTest, DockingAndUndockingRunToTheirEndsAndTheCloseInputStandsUp) {
    loadWith(kDock);
    tap("Interact");
    // Docking is spread over frames even without smoothing, so its end is checked after a few of
    // them.
    step(3);
    EXPECT_FALSE(manager()->dockingInProgress);
    EXPECT_TRUE(manager()->myHUDData.dockedRightNow);
    EXPECT_FALSE(CamController::Instance()->canLook);

    // Standing up also takes frames. Afterwards the dock must be free and the player back on layer
    // 10, or the next docking would start from a wrong state.
    tap("Close");
    step(3);
    EXPECT_FALSE(manager()->currentDock);
    EXPECT_FALSE(get<InteractableDockScript>("/Target")->occupied);
    EXPECT_EQ(layerOf("/Player"), 10);
    EXPECT_FALSE(manager()->myHUDData.dockedRightNow);
}

TEST_F(InteractionManagerTest, WhileTheCreatureIsOnToThePlayerHidingIsRefusedAboveTheEasiestLevel) {
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        settings.setInt("Dificil", level);
        loadWith(kDock);
        // The probe refuses hiding at both levels. At 0 the docking goes ahead all the same, so
        // the manager lets the difficulty outweigh the answer.
        runtime.createObject("Creature")->addComponent<GestorIAProbe>()->mayHide = false;
        tap("Interact");
        EXPECT_EQ(static_cast<bool>(manager()->currentDock), level == 0);
        // A refusal shows a message and a successful docking shows none, so the two checks must
        // agree on the level.
        EXPECT_EQ(messages().empty(), level == 0);
    }
}

TEST_F(InteractionManagerTest, TheMenuStopsTheClockAndCutscenesSuspendInputButNotTheRecord) {
    // The cup is straight ahead and within reach, so the press during the cutscene would take it
    // if input were still heard.
    loadWith(pickup("Cup", "[0, 1.6, 1.2]"));
    dusk::SceneObject* menuObject = runtime.createObject("Menu");
    runtime.createObject("MenuCanvas", &menuObject->transform());
    // The look-up by the base type finds the derived menu.
    VelSimpleMenu* menu = menuObject->addComponent<VelSimpleMenu>();
    tap("Menu");
    EXPECT_EQ(manager()->currentInteractionState, InteractionManagerScript::IN_MENU);
    EXPECT_TRUE(menu->isMenuActive());
    EXPECT_EQ(runtime.time().timeScale(), 0.0f);
    // The menu closes by the same button although the time scale is 0: frames and input go on
    // while the game clock stands still.
    tap("Menu");
    EXPECT_EQ(manager()->currentInteractionState, InteractionManagerScript::FREE);
    EXPECT_FALSE(menu->isMenuActive());
    EXPECT_EQ(runtime.time().timeScale(), 1.0f);

    manager()->BeginCutscene(true);
    EXPECT_TRUE(get<ControlPlayer>("/Player")->playerFrozen);
    tap("Interact");
    EXPECT_EQ(held(), nullptr);
    // This call does not pass through input, so it fills the hand during the cutscene, and the
    // record must show the new object before the cutscene ends.
    manager()->holdObjectFromGameLoad(runtime.find("/Cup"));
    step();
    EXPECT_EQ(manager()->myHUDData.heldType, BaseInteraccion::PICKUP);
    manager()->EndCutscene(true);
    EXPECT_FALSE(get<ControlPlayer>("/Player")->playerFrozen);
}

TEST_F(InteractionManagerTest, AnItemTheBagGivesOutThatCannotBeThrownGoesBackIntoTheBag) {
    // The wall's near face is at 0.35, closer than the 0.5 at which the throw test is refused, so
    // the item cannot leave.
    loadWith(R"({ "name": "Wall", "layer": 0, "position": [0, 1.6, 0.4],
                  "components": [ { "type": "BoxCollider", "fields": { "size": [4, 4, 0.1] } } ] }, )" +
             item("Key", "[3, 1, 3]", R"("inventoryItemType": "KeyOxido", "canBeDropped": true)"));
    std::vector<std::string> journaled;
    // Listening starts before the item is stored, so that its one item_stored event is in the
    // list.
    runtime.journal().listen([&](const dusk::Journal::Event& e) { journaled.push_back(e.dump()); });
    manager()->putObjectIntoInventory(get<InteractableInventoryItemScript>("/Key"), false);
    // A stored item is parked, inactive, under the camera's storage point. The bag is asked for it
    // by instance id, not by name or type.
    const int id = runtime.find("/Cam/Storage/Key")->instanceId();
    bag()->dropItemFromInventory(id);
    step();
    EXPECT_EQ(bag()->inventoryQuantity(InventoryManagerScript::KeyOxido), 1);
    EXPECT_FALSE(runtime.find("/Cam/Storage/Key")->activeSelf());
    EXPECT_EQ(messages(), std::vector<std::string>{"nolaunch"});
    // Stored, then refused: it never left the bag, so it is not stored again.
    ASSERT_EQ(journaled.size(), 1u);
    // The match is on the dumped text, so it needs the event and item keys side by side, in this
    // order and without spaces.
    EXPECT_NE(journaled[0].find(R"("event":"item_stored","item":"Key")"), std::string::npos);
}

} // namespace
} // namespace veldrift::test
