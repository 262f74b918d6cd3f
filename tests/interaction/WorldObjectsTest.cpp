/*
 * Tests things that stay in place in the world: event triggers, docks, journals and signs. Scenes
 * are JSON strings whose events write notes, so one list shows both which events fired and in what
 * order. Triggers are set off by moving small bodies along the x axis, while docks and journals
 * are probed with a ray, which tells whether their colliders are on.
 */
#include "InteractionFixture.h"

#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableStaticScript.h"
#include "interaction/VelEventTrigger.h"
#include "interaction/VelteractableJournalScript.h"
#include "platform/physics/BoxCollider.h"

namespace veldrift::test {
namespace {

class WorldObjectsTest : public InteractionFixture {
protected:
    // Jumps along x with y and z at 0. The steps after it give the physics time to notice the
    // entry or exit before the next move.
    void moveTo(const std::string& path, float x) {
        runtime.find(path)->transform().setPosition({x, 0, 0});
        step(2);
    }
    // Casts 10 units along +z, so the target must lie ahead of the origin; Chair and Diary stand
    // at z = 3. False means that nothing was hit or that another object was.
    bool rayHits(const std::string& path, const glm::vec3& origin) {
        auto hit = physics.physics().rayCast(origin, {0, 0, 1}, 10.0f);
        return hit && hit->object == runtime.find(path);
    }
};

// The object lists no collider, so the trigger box found on A later on comes with the
// VelEventTrigger component.
std::string trigger(const std::string& name, float x, const std::string& fields) {
    return R"({ "name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [ { "type": "VelEventTrigger", "fields": { )" + fields + " } } ] }";
}
// Starts at x = -50, away from the triggers at 0, 10 and 20. The body is kinematic, so it stays
// where moveTo() puts it.
std::string mover(const std::string& name, const std::string& tag) {
    return R"({ "name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [-50, 0, 0], "components": [
        { "type": "BoxCollider", "fields": { "size": [0.3, 0.3, 0.3] } }, { "type": "Rigidbody", "fields": { "isKinematic": true } } ] })";
}

TEST_F(WorldObjectsTest, TriggersFireOnTheirTagAndArmOrDisarmEachOther) {
    const std::string b = R"("disarmOnActivation": false, "ActivationEvent": )" + WorldObjectsTest::note("B in") +
                          R"(, "ExitEvent": )" + WorldObjectsTest::note("B out");
    load(trigger("A", 0, R"("armOnStart": true, "triggersToArmOnActivation": ["/B"], "triggersToDisarmOnActivation": ["/C"],
                            "ActivationEvent": )" + note("A in") + R"(, "ExitEvent": )" + note("A out") +
                         R"(, "DisarmEvent": )" + note("A disarmed")) +
         "," + trigger("B", 10, b + R"(, "ArmEvent": )" + note("B armed")) + "," +
         trigger("C", 20, R"("armOnStart": true, "ActivationEvent": )" + note("C in")) + "," + mover("Crate", "Untagged") +
         "," + mover("Player", "Player"));
    step();
    EXPECT_TRUE(get<dusk::BoxCollider>("/A")->isTrigger);

    moveTo("/Crate", 0);  // not the target tag
    EXPECT_TRUE(notes().empty());
    moveTo("/Crate", -50);

    // One entry runs in a fixed order: A arms B, fires its own event, then disarms itself. That is
    // why "B armed" stands before "A in" and "A disarmed" comes last.
    moveTo("/Player", 0);
    moveTo("/Player", -50);  // A disarmed itself, so its exit does not fire
    EXPECT_EQ(notes(), (std::vector<std::string>{"B armed", "A in", "A disarmed"}));
    EXPECT_TRUE(get<VelEventTrigger>("/A")->tripped);
    EXPECT_FALSE(get<VelEventTrigger>("/C")->armed);

    // B has disarmOnActivation off, so it stays armed and answers each visit. Its last "B out"
    // comes from the move on to x = 20, where C stays silent.
    moveTo("/Player", 10);
    moveTo("/Player", -50);
    moveTo("/Player", 10);
    moveTo("/Player", 20);  // C was disarmed by A
    EXPECT_EQ(notes(), (std::vector<std::string>{"B armed", "A in", "A disarmed", "B in", "B out", "B in", "B out"}));

    get<VelEventTrigger>("/A")->resetTrigger();
    EXPECT_FALSE(get<VelEventTrigger>("/A")->tripped);
}

// The dock counts as occupied from dock() until unDock(), and its colliders are off for that time.
// The two finish calls only add their events here.
TEST_F(WorldObjectsTest, ADockIsOccupiedWithItsCollidersOffAndFreedWithThemOn) {
    load(R"({ "name": "Chair", "position": [0, 0, 3], "components": [ { "type": "BoxCollider" },
              { "type": "InteractableDockScript", "fields": { "myDockTransform": "Seat", "myFocusTransform": "Focus",
                "dockHintText": "sitHint", "unDockHintText": "standHint", "dockingSound": "SitDown", "unDockingSound": "StandUp",
                "DockStartedEvent": )" +
         note("sitting") + R"(, "DockFinishedEvent": )" + note("seated") + R"(, "UnDockStartedEvent": )" +
         note("rising") + R"(, "UnDockFinishedEvent": )" + note("up") + R"( } } ],
              "children": [ { "name": "Seat" }, { "name": "Focus" } ] },
            { "name": "Stool", "components": [ { "type": "InteractableDockScript" } ] })");
    step();
    auto* dock = get<InteractableDockScript>("/Chair");
    EXPECT_EQ(dock->getInteractionType(), BaseInteraccion::DOCK);
    // The hint fields hold text keys, and the getters return the translated words.
    EXPECT_EQ(dock->DockHintText(), "Sit down");
    EXPECT_EQ(dock->UnDockHintText(), "Stand up");
    // The dock transform is given by name and resolves to the child called Seat.
    EXPECT_EQ(dock->DockTransform(), &runtime.find("/Chair/Seat")->transform());
    EXPECT_TRUE(log.contains("OrvInteractableDockScript:: Object 'Stool' does not have a dock transform or focus "
                             "transform defined. Docking here will not work!"));
    EXPECT_TRUE(rayHits("/Chair", {0, 0, 0}));

    dock->dock();
    step();
    EXPECT_TRUE(dock->isOccupied());
    EXPECT_FALSE(rayHits("/Chair", {0, 0, 0}));
    dock->finishDocking();
    dock->unDock();
    step();
    // Already free before finishUnDocking(), so code that waits for the end of the movement needs
    // the finished event and not this flag.
    EXPECT_FALSE(dock->Occupied());
    EXPECT_TRUE(rayHits("/Chair", {0, 0, 0}));
    dock->finishUnDocking();
    EXPECT_EQ(notes(), (std::vector<std::string>{"sitting", "seated", "rising", "up"}));
    EXPECT_EQ(plays("SitDown"), 1);
    EXPECT_EQ(plays("StandUp"), 1);
}

TEST_F(WorldObjectsTest, AJournalHidesWhileOpenAndChangesItsTextOnceRead) {
    load(R"({ "name": "Diary", "position": [0, 0, 3], "components": [ { "type": "BoxCollider" },
              { "type": "VelteractableJournalScript", "fields": { "interactionString": "lookNote",
                "postReadInteractionString": "Read it already" } } ] },
            { "name": "Letter", "components": [ { "type": "BoxCollider" },
              { "type": "VelteractableJournalScript", "fields": { "interactionString": "lookNote" } } ] },
            { "name": "Sign", "components": [ { "type": "InteractableStaticScript", "fields": {
                "interactionString": "Fixed words", "updateFrase": false } } ] })");
    step();
    auto* diary = get<VelteractableJournalScript>("/Diary");
    EXPECT_EQ(diary->interactionString, "A note");
    EXPECT_FALSE(diary->interactionsAllowedWhenHoldingObject());

    diary->activateJournal();
    step();
    // With its collider off, an open journal cannot be hit by the ray, and so cannot be aimed at
    // again.
    EXPECT_FALSE(rayHits("/Diary", {0, 0, 0}));
    diary->deactivateJournal();
    step();
    EXPECT_TRUE(rayHits("/Diary", {0, 0, 0}));
    EXPECT_TRUE(diary->hasBeenRead);
    EXPECT_EQ(diary->interactionString, "Read it already");

    auto* letter = get<VelteractableJournalScript>("/Letter");
    // Letter has no text for after reading, so closing it keeps the first one and does not blank
    // it.
    letter->deactivateJournal();
    EXPECT_EQ(letter->interactionString, "A note");

    auto* sign = get<InteractableStaticScript>("/Sign");
    // With updateFrase off, the sign keeps the words from the scene and ignores the new key.
    sign->setInteractionString("lookNote");
    EXPECT_EQ(sign->interactionString, "Fixed words");
    sign->highlightObject();
    EXPECT_TRUE(sign->hasBeenDiscovered);
}

} // namespace
} // namespace veldrift::test
