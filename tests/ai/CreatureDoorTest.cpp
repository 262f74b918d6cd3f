#include <map>

#include "SightFixture.h"
#include "ai/DoorAction.h"
#include "interaction/BasePuerta.h"
#include "interaction/VelInteraccionActivar.h"

// The creature opening a door in its way: the door ray of its actions and
// the timed opening sequence.
namespace aitest {
namespace {

// A door, which the game does not have yet: who it was opened by.
struct PuertaProbe : BasePuerta {
    DUSK_COMPONENT_OF(PuertaProbe, BasePuerta)
    static void describe(dusk::TypeBuilder<PuertaProbe>&) {}
    void Interact(dusk::Transform* sujeto) override {
        openedBy.push_back(sujeto != nullptr ? sujeto->path() : "the player");
    }
    std::vector<std::string> openedBy;
};

class CreatureDoorTest : public SightTest {
protected:
    CreatureDoorTest() {
        registry.add<PuertaProbe>();
        registry.add<veldrift::VelInteraccionActivar>();
    }

    // The creature at the origin walking toward +z through a locked door
    // `ahead` units in front of its eyes. Its patrol runs the door check of
    // `action` ("Door" tests the door's layer, "AnyDoor" every layer). The
    // graph is loaded once per game, so a case changes the assets in place.
    void loadDoor(float ahead, const char* action = "Door", int testedLayers = kDoorLayer) {
        nlohmann::json graph = graphFixture();
        graph["actions"]["Door"] = {{"kind", "DoorAction"}};
        graph["actions"]["AnyDoor"] = {{"kind", "DoorWriter"}};
        loadSight(0, {0, 0.9f, -8}, R"({ "name": "Door", "tag": "Puerta", "layer": 16, "position": [0, 1.5, )" +
                                        std::to_string(ahead + 0.05f) + R"(], "components": [
            { "type": "BoxCollider", "fields": { "size": [1.2, 2, 0.1] } }, { "type": "PuertaProbe" },
            { "type": "VelInteraccionActivar", "fields": { "requiereObjetoInventario": true } } ] },)",
                  graph);
        door = runtime.find("/Door")->getComponent<PuertaProbe>();
        AiAction* check = creature->graph.graph->action(action);
        if (auto* masked = dynamic_cast<DoorAction*>(check)) masked->myLayerMask = testedLayers;
        creature->StPatrol->actions = {check};
        creature->SetupAI();
        ASSERT_TRUE(agent->setDestination({0, 0, 4}));
    }

    static constexpr int kDoorLayer = 1 << 16;
    PuertaProbe* door = nullptr;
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
        EXPECT_EQ(creature->puertaVista.get(), c.opens ? door : nullptr);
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
        mark("swung", !door->openedBy.empty(), now);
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
    EXPECT_EQ(door->openedBy, (std::vector<std::string>{"/Creature"})) << "opened once, away from the creature";
    EXPECT_TRUE(door->closeAgain) << "a locked door shuts again behind it";
    EXPECT_FLOAT_EQ(agent->speed(), creature->enemyStats->walkSpeed);
    EXPECT_EQ(stance(), "Walk");
    EXPECT_EQ(creature->currentState, creature->StPatrol);
}

} // namespace
} // namespace aitest
