#pragma once

#include <fstream>
#include <string>

#include "CreatureFixture.h"
#include "ai/CreatureKinds.h"
#include "core/GestorIALink.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/Transform.h"
#include "support/LinkProbe.h"

namespace aitest {

// The enemy manager, which the game does not have yet: whether the
// creature's sight lets the player hide, and the places it is told to send
// the creature to.
struct GestorIAProbe : dusk::test::LinkProbe<GestorIALink> {
    DUSK_COMPONENT(GestorIAProbe)
    static void describe(dusk::TypeBuilder<GestorIAProbe>&) {}
    void PermiteEsconderse(bool puede) override { mePuedoEsconde = puede; }
    void Investigando(dusk::Transform& quienPos) override { sentTo.push_back(quienPos.path()); }
    bool mePuedoEsconde = false;
    std::vector<std::string> sentTo;
};

// The creature at the origin facing +z with its eyes 1.5 up, the player as
// a 1.8-high box on the player layer (feet and head-top points), and
// physics for the sight rays.
class SightTest : public CreatureTest {
protected:
    SightTest() {
        dusk::registerPhysicsComponents(registry);
        registry.add<GestorIAProbe>();
        registerCreatureKinds(library.kinds());
    }

    // `extra` are more scene objects, each followed by a comma.
    void loadSight(int difficulty, const glm::vec3& player, const std::string& extra = "",
                   const nlohmann::json& graph = graphFixture()) {
        settings.setInt("Dificil", difficulty);
        writeGraph(graph);
        std::ofstream(dir / "sight.json") << R"({ "scene": "escenaDark", "objects": [
    { "name": "Gestor", "components": [ { "type": "GestorIAProbe" } ] },
    { "name": "Waypoints", "children": [ { "name": "Home", "components": [ { "type": "WayPoint" } ] },
        { "name": "Back", "components": [ { "type": "WayPoint" } ] }, { "name": "Far", "components": [ { "type": "WayPoint" } ] } ] },
    )" + extra + R"(
    { "name": "Player", "tag": "Player", "layer": 10, "position": [)" +
                                                     vec(player) + R"(], "children": [
        { "name": "Feet", "position": [0, -0.8, 0] }, { "name": "Top", "position": [0, 0.9, 0] } ],
      "components": [ { "type": "BoxCollider", "fields": { "size": [0.6, 1.8, 0.6] } },
                      { "type": "VeliPlayer", "fields": { "Pies": "Feet", "Sombrero": "Top" } } ] },
    { "name": "Creature", "position": [0, 0, 0], "children": [
        { "name": "Eyes", "position": [0, 1.5, 0] }, { "name": "Right", "position": [0.3, 1.3, 0] },
        { "name": "Left", "position": [-0.3, 1.3, 0] }, { "name": "Body", "components": [ { "type": "VisibleLord" } ] } ],
      "components": [ { "type": "NavMeshAgent" },)" + std::string(kCreatureAnimation) + R"(
        { "type": "StateController", "fields": { "graph": "creature.json", "eyes": "Eyes", "hombroDcho": "Right", "hombroIZdo": "Left" } } ] }
  ] })";
        auto op = runtime.sceneLoader().loadFile(dir / "sight.json");
        ASSERT_TRUE(op->succeeded()) << op->error();
        creature = runtime.find("/Creature")->getComponent<StateController>();
        agent = runtime.find("/Creature")->getComponent<dusk::NavMeshAgent>();
        animator = runtime.find("/Creature")->getComponent<dusk::Animator>();
        gestor = runtime.find("/Gestor")->getComponent<GestorIAProbe>();
        frame();
    }

    static std::string wall(const glm::vec3& at) {
        return R"({ "name": "Wall", "layer": 14, "position": [)" + vec(at) +
               R"(], "components": [ { "type": "BoxCollider", "fields": { "size": [4, 3, 0.2] } } ] },)";
    }
    static std::string vec(const glm::vec3& v) {
        return std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z);
    }

    dusk::PhysicsSystem physics{runtime};
    GestorIAProbe* gestor = nullptr;
};

} // namespace aitest
