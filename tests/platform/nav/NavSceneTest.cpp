/*
 * Checks navigation as scenes use it: components on objects, stepped in frames of fixed length.
 * Solids are gathered and baked when a NavMeshSurface is created, and agents, links and obstacles
 * then work on the world that NavSystem holds. The tests move transforms, switch components on and
 * off and run frames, then look at body positions and planned paths. Changes to links show in the
 * next plan at once, while carving needs a frame to reach the mesh.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "NavScene.h"
#include "NavTestScenes.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavWorld.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"

namespace dusk {
namespace {

using navtest::kCeilingY;
using navtest::NavScene;

// A closed 10 x 10 room: floor at y = 0, ceiling underside at kCeilingY.
void buildRoom(NavScene& scene) {
    // Boxes are placed by their centre: the floor's top is -0.1 + 0.1 = 0, and the ceiling's
    // underside is kCeilingY + 0.1 - 0.1.
    scene.solid("Floor", {0.0f, -0.1f, 0.0f}, {10.0f, 0.2f, 10.0f}, kNavSurfaceFloor);
    scene.solid("Ceiling", {0.0f, kCeilingY + 0.1f, 0.0f}, {10.0f, 0.2f, 10.0f}, kNavSurfaceCeiling);
    // The walls keep the default surface, none, so they block without being walkable. Their inner
    // faces lie at 5.0, and the longer pair, 10.4, closes the corners.
    scene.solid("WallS", {0.0f, 1.25f, -5.1f}, {10.4f, 2.5f, 0.2f});
    scene.solid("WallN", {0.0f, 1.25f, 5.1f}, {10.4f, 2.5f, 0.2f});
    scene.solid("WallW", {-5.1f, 1.25f, 0.0f}, {0.2f, 2.5f, 10.0f});
    scene.solid("WallE", {5.1f, 1.25f, 0.0f}, {0.2f, 2.5f, 10.0f});
}

float horizontal(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// Steps frames until done() holds; false if it never does within seconds.
bool runUntil(NavScene& scene, const std::function<bool()>& done, float seconds = 20.0f) {
    // Whole frames are run, not just the agent, so links, obstacles and transforms advance
    // together.
    for (float t = 0.0f; t < seconds; t += NavScene::kFrame) {
        if (done()) return true;
        scene.frames(1);
    }
    return done();
}

// A room with a link up to the ceiling owned by an object tagged "Techo".
struct LinkRoom {
    // Each test passes its own cache name, so no test loads a mesh baked for another.
    explicit LinkRoom(const std::string& cacheName, bool linkActivated = true)
        : scene(navtest::freshFolder(cacheName)) {
        buildRoom(scene);
        SceneObject& owner = scene.object("LinkUp", {3.0f, 0.0f, 3.0f});
        owner.setTag("Techo");
        // The link's ends are children of its owner. The link keeps pointers to their transforms,
        // so both objects must live as long as it does.
        SceneObject& from = scene.object("From", {3.0f, 0.0f, 3.0f}, &owner);
        SceneObject& to = scene.object("To", {3.0f, kCeilingY, 3.0f}, &owner);
        link = &scene.add<OffMeshLink>(owner, [&](OffMeshLink& l) {
            l.startTransform = &from.transform();
            l.endTransform = &to.transform();
            // One way only, from the floor up.
            l.biDirectional = false;
            l.setActivated(linkActivated);
        });
        // Made at its base offset above the floor, so that the agent's own point is at y = 0.
        creature = &scene.object("Creature", {-3.0f, 0.3f, -3.0f});
        agent = &scene.add<NavMeshAgent>(*creature, [](NavMeshAgent& a) {
            a.setBaseOffset(0.3f);
            a.setAutoTraverseOffMeshLink(false);
        });
        // Made last, as a scene may order it: links and agents made before
        // the mesh join it when it is baked.
        scene.surface();
    }

    NavScene scene;
    // These point into the scene above and do not own anything; they are good only as long as it
    // lives.
    OffMeshLink* link = nullptr;
    SceneObject* creature = nullptr;
    NavMeshAgent* agent = nullptr;
    const glm::vec3 ceilingGoal{-3.0f, kCeilingY, 3.0f};
};

TEST(NavMeshSurface, BakesWhenCreatedAndTheSecondStartLoadsTheCache) {
    const auto cache = navtest::freshFolder("scene-cache");
    // The same scene is built twice on one cache folder. The flag is also the expected answer: the
    // first pass has to bake and the second has to load.
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        // Declared before the scene so that it catches the line logged while the surface bakes.
        LogCapture log;
        NavScene scene(cache);
        buildRoom(scene);
        scene.surface();
        ASSERT_NE(scene.nav.world(), nullptr);
        EXPECT_EQ(scene.nav.world()->loadedFromCache(), second);
        EXPECT_TRUE(log.contains(second ? "navigation mesh loaded from the cache" : "navigation mesh baked from"));
        NavPoint hit;
        // The point is 2.2 above the floor, so with a reach of 0.5 only the ceiling can answer.
        ASSERT_TRUE(scene.nav.world()->samplePosition({0.0f, 2.2f, 0.0f}, 0.5f, hit));
        EXPECT_EQ(hit.network, NavNetwork::Ceiling);
    }
    EXPECT_FALSE(std::filesystem::is_empty(cache));
}

TEST(NavMeshSurface, SceneFilesAuthorTheWholeNavigation) {
    const auto folder = navtest::freshFolder("scene-file");
    const auto file = folder / "navroom.json";
    // The link names its ends before the file gets to them, and the creature comes before the mesh
    // it walks on. Loading must cope with both orders.
    std::ofstream(file) << R"({
      "scene": "navroom",
      "objects": [
        { "name": "Floor", "position": [0, -0.1, 0],
          "components": [ { "type": "NavGeometrySource", "fields": { "surface": "Floor", "size": [10, 0.2, 10] } } ] },
        { "name": "Ceiling", "position": [0, 2.6, 0],
          "components": [ { "type": "NavGeometrySource", "fields": { "surface": "Ceiling", "size": [10, 0.2, 10] } } ] },
        { "name": "Ramp",
          "components": [ { "type": "NavGeometrySource", "fields": { "size": [0, 0, 0], "surface": "Floor",
              "triangles": [[6, 0, -2], [6, 0, 2], [10, 0, 2]] } } ] },
        { "name": "LinkUp", "tag": "Techo",
          "components": [ { "type": "OffMeshLink", "fields": { "startTransform": "From", "endTransform": "To",
              "biDirectional": false, "activated": true } } ],
          "children": [ { "name": "From", "position": [3, 0, 3] }, { "name": "To", "position": [3, 2.5, 3] } ] },
        { "name": "Door", "position": [0, 1, 0],
          "components": [ { "type": "NavMeshObstacle", "fields": { "size": [0.1, 2, 1.6], "carving": true,
              "moveThreshold": 0.2, "carveOnlyStationary": true, "carvingTimeToStationary": 0.4 } } ] },
        { "name": "Creature", "position": [-3, 0.3, -3],
          "components": [ { "type": "NavMeshAgent", "fields": { "speed": 2, "angularSpeed": 90, "acceleration": 6,
              "stoppingDistance": 0.5, "autoBraking": false, "baseOffset": 0.3, "autoTraverseOffMeshLink": false,
              "updatePosition": true, "updateRotation": false } } ] },
        { "name": "NavMesh",
          "components": [ { "type": "NavMeshSurface", "fields": { "settings": "nav/settings.json", "layerMask": -1 } } ] }
      ]
    })";
    NavScene scene(folder / "cache");
    const auto op = scene.runtime.sceneLoader().loadFile(file);
    ASSERT_TRUE(op->succeeded()) << op->error();
    ASSERT_NE(scene.nav.world(), nullptr);
    auto* agent = scene.runtime.find("/Creature")->getComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    // Values read from the file have to reach the component, not just be accepted by the loader.
    EXPECT_EQ(agent->stoppingDistance(), 0.5f);
    EXPECT_FALSE(agent->updateRotation());
    ASSERT_TRUE(agent->setDestination({-3.0f, kCeilingY, 3.0f}));
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
    ASSERT_TRUE(runUntil(scene, [&] { return agent->isOnOffMeshLink(); }));
    EXPECT_EQ(agent->currentOffMeshLinkData().owner->tag(), "Techo");
    scene.frames(1);
    EXPECT_TRUE(scene.runtime.find("/Door")->getComponent<NavMeshObstacle>()->isCarved());
    NavPoint hit;
    // (7, 1) lies 1 from the two straight sides of the triangle and about 1.4 from the slanted
    // one, far enough in to stay on the mesh, which ends short of the edges.
    EXPECT_TRUE(scene.nav.world()->samplePosition({7.0f, 0.0f, 1.0f}, 0.1f, hit));  // on the triangle
}

TEST(NavMeshSurface, ReadsSourcesWhereTheirObjectsStandOnTheChosenLayers) {
    NavScene scene(navtest::freshFolder("scene-sources"));
    // A 4 x 4 floor turned 45 degrees: its corner reaches 2.8 along +x.
    SceneObject& turned = scene.solid("Turned", {0.0f, -0.1f, 0.0f}, {4.0f, 0.2f, 4.0f}, kNavSurfaceFloor);
    turned.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
    // A floor of two triangles, scaled up by its object, at x = 10.
    SceneObject& quad = scene.object("Quad", {10.0f, 0.0f, 0.0f});
    // The corners at 1 are doubled and shifted to x = 10, so the floor runs from 8 to 12. Without
    // the scale it would end at 11, short of the point sampled at 11.3.
    quad.transform().setLocalScale({2.0f, 1.0f, 2.0f});
    scene.add<NavGeometrySource>(quad, [](NavGeometrySource& s) {
        // No box, so the triangles alone make this floor.
        s.size = glm::vec3(0.0f);
        s.surface = kNavSurfaceFloor;
        s.triangles = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {-1, 0, -1}, {1, 0, 1}, {1, 0, -1}};
    });
    // A floor on layer 5, which the surface leaves out.
    scene.solid("Other", {-10.0f, -0.1f, 0.0f}, {4.0f, 0.2f, 4.0f}, kNavSurfaceFloor).setLayer(5);
    // All bits but the one of layer 5. The mask has to be set here, in the setup function, because
    // the surface bakes as it is created.
    scene.add<NavMeshSurface>(scene.object("NavMesh"), [](NavMeshSurface& s) { s.layerMask = ~(1 << 5); });
    const NavWorld& world = *scene.nav.world();

    NavPoint hit;
    // On the turned floor |x| + |z| stays below 2.83. The first point has 2.0 and lies about 0.6
    // inside the edge; the second has 1.9 + 1.9 = 3.8 and is off it.
    EXPECT_TRUE(world.samplePosition({2.0f, 0.0f, 0.0f}, 0.1f, hit));   // inside the turned corner only
    EXPECT_FALSE(world.samplePosition({1.9f, 0.0f, 1.9f}, 0.1f, hit));  // inside the unturned square only
    EXPECT_TRUE(world.samplePosition({11.3f, 0.0f, 1.3f}, 0.1f, hit));  // the scaled quad reaches 12
    // Even with a reach of 1 nothing is found in the middle of the floor that was left out.
    EXPECT_FALSE(world.samplePosition({-10.0f, 0.0f, 0.0f}, 1.0f, hit));
}

TEST(NavMeshSurface, AMissingSettingsFileIsReportedByName) {
    NavScene scene(navtest::freshFolder("scene-settings"));
    buildRoom(scene);
    // Started after the room is built, so the one expected line comes from the surface.
    LogCapture log;
    scene.add<NavMeshSurface>(scene.object("NavMesh"), [](NavMeshSurface& s) { s.settings = "nav/missing.json"; });
    // A failed surface leaves no world behind, so code that uses world() has to allow for null.
    EXPECT_EQ(scene.nav.world(), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("/NavMesh"), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("nav/missing.json: cannot open"), std::string::npos) << log.lines()[0].text;
}

TEST(NavMeshAgent, MovesItsObjectAtItsBaseOffsetAndTakesUpMovesByOthers) {
    NavScene scene(navtest::freshFolder("scene-agent"));
    buildRoom(scene);
    scene.surface();
    SceneObject& body = scene.object("Body", {-3.0f, 0.5f, -3.0f});
    NavMeshAgent& agent = scene.add<NavMeshAgent>(body, [](NavMeshAgent& a) { a.setBaseOffset(0.5f); });
    ASSERT_TRUE(agent.isOnNavMesh());
    const glm::vec3 goal{3.0f, 0.0f, -3.0f};
    ASSERT_TRUE(agent.setDestination(goal));

    // Half a second of walking, with the goal still well ahead.
    scene.frames(25);
    const glm::vec3 halfWay = body.transform().position();
    EXPECT_GT(halfWay.x, -2.5f);
    EXPECT_NEAR(halfWay.y, 0.5f, 0.06f);
    EXPECT_GT((body.transform().rotation() * glm::vec3(0, 0, 1)).x, 0.5f);  // turned toward +x

    // Disabled, it stands; someone carries the body off, and once enabled
    // the agent goes on from there.
    agent.setEnabled(false);
    scene.frames(10);
    EXPECT_EQ(body.transform().position(), halfWay);
    // The body is moved while the agent is off. Enabling it must take up this place instead of
    // putting the body back where the agent last stood.
    body.transform().setPosition({0.0f, 0.5f, 3.0f});
    agent.setEnabled(true);
    scene.frames(1);
    // The tolerance covers the one step it may already have walked in this frame.
    EXPECT_NEAR(horizontal(body.transform().position(), {0.0f, 0.0f, 3.0f}), 0.0f, 0.1f);

    // A small push while it walks is taken up as well.
    body.transform().setPosition(body.transform().position() + glm::vec3(0.3f, 0.0f, 0.0f));
    const float pushedX = body.transform().position().x;
    scene.frames(1);
    // The goal lies toward +x, so x grows past the pushed place if the agent walks on from there,
    // and falls back if the push was undone.
    EXPECT_GT(body.transform().position().x, pushedX);

    ASSERT_TRUE(runUntil(scene, [&] { return agent.remainingDistance() < 1e-3f; }));
    EXPECT_NEAR(horizontal(body.transform().position(), goal), 0.0f, 0.05f);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.06f);

    // A warp onto the ceiling hangs the body its base offset below it at once.
    ASSERT_TRUE(agent.warp({0.0f, 2.3f, 0.0f}));
    EXPECT_EQ(agent.network(), NavNetwork::Ceiling);
    EXPECT_NEAR(body.transform().position().y, kCeilingY - 0.5f, 0.06f);
}

TEST(NavMeshAgent, StopsAtATechoLinkAndReportsItsOwnerUntilTheScriptCrossesIt) {
    LinkRoom room("scene-techo");
    NavMeshAgent& agent = *room.agent;
    Transform& body = room.creature->transform();
    ASSERT_TRUE(agent.setDestination(room.ceilingGoal));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);

    ASSERT_TRUE(runUntil(room.scene, [&] { return agent.isOnOffMeshLink(); }));
    // Held as a copy, so its end position can still be used below while the body is carried.
    const NavMeshLinkInfo link = agent.currentOffMeshLinkData();
    ASSERT_TRUE(link.valid);
    // The script gets back the very component and, through it, the tagged owner, which is how it
    // can tell what kind of link it is standing at.
    EXPECT_EQ(link.offMeshLink.get(), room.link);
    ASSERT_TRUE(link.owner);
    EXPECT_EQ(link.owner->tag(), "Techo");
    EXPECT_NEAR(link.startPos.y, 0.0f, 0.1f);
    EXPECT_NEAR(link.endPos.y, kCeilingY, 0.1f);
    EXPECT_NEAR(horizontal(link.endPos, {3.0f, 0.0f, 3.0f}), 0.0f, 0.5f);

    // With automatic crossing off it never crosses by itself.
    const glm::vec3 waiting = body.position();
    // 100 frames are 2 s. The position must match exactly, so the waiting agent may not nudge its
    // body.
    room.scene.frames(100);
    EXPECT_TRUE(agent.isOnOffMeshLink());
    EXPECT_EQ(body.position(), waiting);

    // The scripted climb: the agent off, the body carried to the link's end,
    // the agent on again and the link completed.
    agent.setEnabled(false);
    for (int i = 1; i <= 10; ++i) {
        // Ten equal parts of the way; the last, i = 10, lands on the link's end. Frames run in
        // between and must not pull the body back, as the agent is disabled.
        body.setPosition(glm::mix(waiting, link.endPos, static_cast<float>(i) / 10.0f));
        room.scene.frames(1);
    }
    agent.setEnabled(true);
    // Placed once more after enabling and before completing, so the agent finds its body at the
    // far end. No frame runs between these calls.
    body.setPosition(link.endPos);
    agent.completeOffMeshLink();
    EXPECT_FALSE(agent.isOnOffMeshLink());
    // This frame applies the base offset on the ceiling, where it points down.
    room.scene.frames(1);
    EXPECT_EQ(agent.network(), NavNetwork::Ceiling);
    EXPECT_NEAR(body.position().y, kCeilingY - 0.3f, 0.06f);  // hanging below the ceiling

    ASSERT_TRUE(runUntil(room.scene, [&] { return agent.remainingDistance() < 1e-3f; }));
    EXPECT_NEAR(horizontal(body.position(), room.ceilingGoal), 0.0f, 0.05f);
}

TEST(OffMeshLink, ASwitchedOffLinkIsNeverPlannedThroughAndWorksAtOnceWhenOn) {
    LinkRoom room("scene-switch", false);
    NavMeshAgent& agent = *room.agent;
    ASSERT_TRUE(agent.setDestination(room.ceilingGoal));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
    bool wasOnLink = false;
    ASSERT_TRUE(runUntil(room.scene, [&] {
        wasOnLink = wasOnLink || agent.isOnOffMeshLink();
        // For a partial path this means the end of what can be reached, so the walk ends on the
        // floor.
        return agent.remainingDistance() < 1e-3f;
    }));
    EXPECT_FALSE(wasOnLink);
    EXPECT_EQ(agent.network(), NavNetwork::Floor);

    NavPath path;
    room.link->setActivated(true);
    // No frame runs after the switch: the plan must see the link at once.
    ASSERT_TRUE(agent.calculatePath(room.ceilingGoal, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);

    // A door carved next to the link rebuilds the tiles under it; the switch
    // holds through that, both ways.
    room.link->setActivated(false);
    SceneObject& door = room.scene.object("Door", {2.0f, 1.0f, 2.0f});
    room.scene.add<NavMeshObstacle>(door, [](NavMeshObstacle& o) {
        o.size = {0.1f, 2.0f, 1.0f};
        o.setCarving(true);
    });
    // Lets the carving reach the mesh before planning again.
    room.scene.frames(1);
    // The result of the call is not asked here, since the status says whether the link was used.
    agent.calculatePath(room.ceilingGoal, path);
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    room.link->setActivated(true);
    agent.calculatePath(room.ceilingGoal, path);
    EXPECT_EQ(path.status, NavPathStatus::Complete);

    // Disabling the component takes the link out of the mesh.
    room.link->setEnabled(false);
    agent.calculatePath(room.ceilingGoal, path);
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    // The link was left activated when its component was disabled, so enabling alone brings it
    // back.
    room.link->setEnabled(true);
    agent.calculatePath(room.ceilingGoal, path);
    EXPECT_EQ(path.status, NavPathStatus::Complete);
}

TEST(NavMeshObstacle, PathsGoRoundAnOpenDoorAndStraightThroughOnceItCloses) {
    NavScene scene(navtest::freshFolder("scene-door"));
    buildRoom(scene);
    scene.surface();
    // An open door leaf standing across the way from A to B.
    SceneObject& door = scene.object("Door", {0.0f, 1.0f, 0.0f});
    NavMeshObstacle& obstacle = scene.add<NavMeshObstacle>(door, [](NavMeshObstacle& o) {
        o.size = {0.1f, 2.0f, 1.6f};
        o.setCarving(true);
    });
    SceneObject& body = scene.object("Body", {-3.0f, 0.0f, 0.0f});
    NavMeshAgent& agent = scene.add<NavMeshAgent>(body);
    const glm::vec3 b{3.0f, 0.0f, 0.0f};
    // An obstacle that has just appeared carves within one frame; the wait for standing still
    // applies after it has moved.
    scene.frames(1);
    EXPECT_TRUE(obstacle.isCarved());

    NavPath path;
    ASSERT_TRUE(agent.calculatePath(b, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // The straight way is 6.0 long, so anything over 6.5 has gone round the leaf.
    EXPECT_GT(path.length(), 6.5f);
    ASSERT_TRUE(agent.setDestination(b));
    bool throughTheLeaf = false;
    ASSERT_TRUE(runUntil(scene, [&] {
        const glm::vec3 p = body.transform().position();
        // Half the leaf is 0.05 by 0.8; grown by 0.35 on each side that gives 0.4 by 1.15. A body
        // inside this box has come too close to the leaf.
        throughTheLeaf = throughTheLeaf || (std::abs(p.x) < 0.4f && std::abs(p.z) < 1.15f);
        return agent.remainingDistance() < 1e-3f;
    }));
    EXPECT_FALSE(throughTheLeaf);
    EXPECT_NEAR(horizontal(body.transform().position(), b), 0.0f, 0.05f);

    // Closed: the obstacle stops carving and is disabled; the way back is straight.
    obstacle.setCarving(false);
    obstacle.setEnabled(false);
    scene.frames(1);
    EXPECT_FALSE(obstacle.isCarved());
    // The agent now stands at b, so this plans the way back past the door.
    ASSERT_TRUE(agent.calculatePath({-3.0f, 0.0f, 0.0f}, path));
    // Only start and goal remain, which means there is no bend left.
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.length(), 6.0f, 0.05f);

    // Open again, then carried across another way: while it moves it cuts
    // nothing, and once it has stood still for a while it cuts where it stands.
    obstacle.setEnabled(true);
    obstacle.setCarving(true);
    scene.frames(1);
    agent.calculatePath({-3.0f, 0.0f, 0.0f}, path);
    EXPECT_GT(path.length(), 6.5f);
    const glm::vec3 across{2.0f, 0.0f, 3.0f};
    NavPath other;
    for (int i = 1; i <= 10; ++i) {
        // Moves 0.3 each frame, from z = 0.3 to z = 3.0, and must be uncut at each of these
        // places.
        door.transform().setPosition({0.0f, 1.0f, 0.3f * static_cast<float>(i)});
        scene.frames(1);
        EXPECT_FALSE(obstacle.isCarved());
    }
    scene.frames(30);  // 0.6 s standing still
    EXPECT_TRUE(obstacle.isCarved());
    agent.calculatePath({-3.0f, 0.0f, 0.0f}, path);
    // The cut has moved along with the door, so the old way is straight again.
    EXPECT_NEAR(path.length(), 6.0f, 0.05f);
    // The door now stands at z = 3, across a way that is 4 long when straight; more than 4.5 shows
    // the detour.
    ASSERT_TRUE(scene.nav.world()->findPath({-2.0f, 0.0f, 3.0f}, across, other) == NavPathStatus::Complete);
    EXPECT_GT(other.length(), 4.5f);
}

} // namespace
} // namespace dusk
