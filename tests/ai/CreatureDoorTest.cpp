#include <map>

#include "SightFixture.h"
#include "ai/DoorAction.h"
#include "interaction/Puerta.h"
#include "interaction/VelInteraccionActivar.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavWorld.h"

// The creature opening a door in its way: the door ray of its actions and
// the timed opening sequence.
namespace aitest {
namespace {

class CreatureDoorTest : public SightTest {
protected:
    CreatureDoorTest() {
        registry.add<Puerta>();
        registry.add<veldrift::VelInteraccionActivar>();
    }

    // The creature at the origin walking toward +z through a locked door
    // `ahead` units in front of its eyes, hinged at x = -0.6 and facing +z. Its patrol runs the door check of
    // `action` ("Door" tests the door's layer, "AnyDoor" every layer). The
    // graph is loaded once per game, so a case changes the assets in place.
    void loadDoor(float ahead, const char* action = "Door", int testedLayers = kDoorLayer) {
        nlohmann::json graph = graphFixture();
        graph["actions"]["Door"] = {{"kind", "DoorAction"}};
        graph["actions"]["AnyDoor"] = {{"kind", "DoorWriter"}};
        loadSight(0, {0, 0.9f, -8}, R"({ "name": "Door", "tag": "Puerta", "layer": 16, "position": [-0.6, 0.5, )" +
                                        std::to_string(ahead + 0.05f) + R"(], "components": [
            { "type": "BoxCollider", "fields": { "size": [1.2, 2, 0.1], "center": [0.6, 1, 0] } },
            { "type": "NavMeshObstacle", "enabled": false, "fields": { "size": [1.1, 2, 0.1], "center": [0.6, 1, 0] } },
            { "type": "Puerta", "fields": { "waitInterval": 3 } },
            { "type": "VelInteraccionActivar", "fields": { "requiereObjetoInventario": true } } ] },)",
                  graph);
        door = runtime.find("/DoorPivot/Door")->getComponent<Puerta>();  // hung on its hinge at start
        AiAction* check = creature->graph.graph->action(action);
        if (auto* masked = dynamic_cast<DoorAction*>(check)) masked->myLayerMask = testedLayers;
        creature->StPatrol->actions = {check};
        creature->SetupAI();
        ASSERT_TRUE(agent->setDestination({0, 0, 4}));
    }

    static constexpr int kDoorLayer = 1 << 16;
    // The hinge's yaw, -180..180.
    float doorYaw() const {
        const float y = door->doorPivot->eulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    Puerta* door = nullptr;
};

TEST_F(CreatureDoorTest, ADoorCloserThanTheReachOnTheTestedLayersIsOpened) {
    struct Case {
        const char* name;
        float ahead;
        const char* action;
        int layers;
        bool opens;
    };
    const Case cases[] = {
        {"within reach", 0.6f, "Door", kDoorLayer, true},
        {"at the reach", 0.85f, "Door", kDoorLayer, false},
        {"layer not tested", 0.6f, "Door", 1 << 14, false},
        {"every layer", 0.6f, "AnyDoor", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadDoor(c.ahead, c.action, c.layers);
        creature->TransitionToState(creature->StPatrol);
        agent->setSpeed(0.0f);
        frame(2);  // the first frame's agent step finds the way
        EXPECT_EQ(creature->isOpening, c.opens);
        EXPECT_EQ(creature->puertaVista.get(), c.opens ? static_cast<BasePuerta*>(door) : nullptr);
    }
}

TEST_F(CreatureDoorTest, TheOpeningStandsSwingsTheDoorBlindAndWalksOnAfterTwoSeconds) {
    loadDoor(0.6f);
    creature->TransitionToState(creature->StPatrol);
    frame(2);
    ASSERT_TRUE(creature->isOpening);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_FLOAT_EQ(agent->speed(), 0.0f);
    EXPECT_EQ(stance(), "Pose");

    // When each step happened, in seconds from the start.
    std::map<std::string, float> at;
    const auto mark = [&](const std::string& step, bool happened, float now) {
        if (happened && !at.count(step)) at[step] = now;
    };
    creature->AbrePuerta();  // a second call while opening changes nothing
    for (int i = 1; i <= 50; ++i) {
        frame();
        const float now = static_cast<float>(i) * kFrame;
        mark("swung", door->isActive, now);
        mark("blind", creature->lookRange == 0, now);
        mark("sees", at.count("blind") && creature->lookRange == creature->enemyStats->lookRange, now);
        mark("walks", !agent->isStopped(), now);
        mark("done", !creature->isOpening, now);
    }
    const std::pair<const char*, float> expected[] = {
        {"swung", 0.852f}, {"blind", 0.852f}, {"sees", 1.304f}, {"walks", 1.556f}, {"done", 2.008f}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto [step, when] = expected[i];
        ASSERT_TRUE(at.count(step)) << step;
        EXPECT_NEAR(at[step], when, kFrame * static_cast<float>(i + 1)) << step;
    }
    EXPECT_NEAR(doorYaw(), -90.0f, 0.01f) << "opened away from the creature, behind it";
    EXPECT_FALSE(door->isClosed);
    EXPECT_TRUE(door->closeAgain) << "a locked door shuts again behind it";
    EXPECT_FLOAT_EQ(agent->speed(), creature->enemyStats->walkSpeed);
    EXPECT_EQ(stance(), "Walk");
    EXPECT_EQ(creature->currentState, creature->StPatrol);
}

// The open leaf stands beside the way, hinged at x = -0.6 and reaching to
// z = 1.9: while it stands open it is cut out of the network, and once it
// has swung shut again the ground it stood on is back.
TEST_F(CreatureDoorTest, TheOpenDoorIsCutOutOfTheWayUntilItShutsAgain) {
    loadDoor(0.6f);
    creature->TransitionToState(creature->StPatrol);
    const glm::vec3 underTheLeaf{-0.6f, 0.0f, 1.4f};
    const auto reachable = [&] {
        dusk::NavPath path;
        return nav.world()->findPath({1.5f, 0, -1.0f}, underTheLeaf, path) == dusk::NavPathStatus::Complete &&
               glm::distance(path.corners.back(), underTheLeaf) < 0.05f;
    };
    EXPECT_TRUE(reachable()) << "shut, its leaf is no obstacle";
    frame(40);  // 2 s: opened, and carved once it stands still
    ASSERT_FALSE(door->isClosed);
    EXPECT_TRUE(door->obs->isCarved());
    EXPECT_FALSE(reachable());
    frame(80);  // waitInterval, then the swing back
    ASSERT_TRUE(door->isClosed);
    EXPECT_FALSE(door->obs->isCarved());
    EXPECT_TRUE(reachable());
}

} // namespace
} // namespace aitest
