/*
 * Runs whole scenes to check that components and the physics world stay in step. Tests place
 * objects, attach colliders, bodies or a character controller, change something through the scene,
 * run frames, and then look at callbacks, transforms or queries. Changes go from transforms,
 * layers and tags into the world, while poses of dynamic bodies and contact events come back.
 * Frames have to run between a scene change and the check that depends on it. The last tests load
 * components from scene files and check which values are refused and how the error names them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "support/PhysicsScene.h"

namespace dusk {
namespace {

using test::PhysicsScene;

// Writes "<enter|stay|exit> <trigger|contact> <other object>" for every
// physics callback its object receives (stays are counted, not listed).
struct ContactLog : Component {
    DUSK_COMPONENT(ContactLog)
    static void describe(TypeBuilder<ContactLog>&) {}
    void onTriggerEnter(Collider& other) override { note("enter trigger", other); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { note("exit trigger", other); }
    void onCollisionEnter(const Collision& c) override {
        note("enter contact", *c.collider);
        // Read during the callback from the object on the other side, so a test can check that a
        // collision leads to that object and its tag.
        lastOtherTag = c.gameObject().tag();
    }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision& c) override { note("exit contact", *c.collider); }
    // Stores the name as text and keeps no reference to the collider, so the line can still be
    // compared after the other object is destroyed.
    void note(const std::string& what, Collider& other) { lines.push_back(what + " " + other.object().name()); }
    std::vector<std::string> lines;
    std::string lastOtherTag;
    // Counts trigger and contact stays together.
    int stays = 0;
};

using Lines = std::vector<std::string>;

// A 2 unit trigger zone around x = 0 and a half unit mover that starts outside it at x = -3. The
// scene has to stay the first member, because the references below it are initialised from it in
// declaration order.
struct TriggerFixture {
    PhysicsScene scene;
    SceneObject& zone = scene.object("Zone", {0, 1, 0});
    SceneObject& mover = scene.object("Mover", {-3, 1, 0});
    ContactLog& zoneLog = scene.add<ContactLog>(zone);
    ContactLog& moverLog = scene.add<ContactLog>(mover);

    TriggerFixture() {
        scene.box(zone, {2, 2, 2}, true);
        scene.box(mover, {0.5f, 0.5f, 0.5f});
        // Kinematic, so gravity does not pull the mover out of line and only moveTo changes its
        // place.
        scene.add<Rigidbody>(mover, [](Rigidbody& b) { b.setKinematic(true); });
    }
    // Jumps straight to x without passing the points between, then runs two frames so that the
    // resulting callbacks have arrived before the caller checks the logs.
    void moveTo(float x) {
        mover.transform().setPosition({x, 1, 0});
        scene.frames(2);
    }
};

TEST(PhysicsSceneGlue, TriggerEnterAndExitReachBothObjectsExactlyOnce) {
    TriggerFixture f;
    f.scene.frames(2);
    EXPECT_TRUE(f.zoneLog.lines.empty());
    // The zone spans x = -1 to 1. Both 0 and 0.2 are inside, so the second move must add a stay
    // but no second enter line.
    f.moveTo(0);
    f.moveTo(0.2f);
    EXPECT_EQ(f.zoneLog.lines, Lines{"enter trigger Mover"});
    EXPECT_EQ(f.moverLog.lines, Lines{"enter trigger Zone"});
    EXPECT_GT(f.zoneLog.stays, 0);
    // At x = 3 the mover's near side is at 2.75, outside the zone. Moving on to 4 must not report
    // the exit again.
    f.moveTo(3);
    f.moveTo(4);
    EXPECT_EQ(f.zoneLog.lines, (Lines{"enter trigger Mover", "exit trigger Mover"}));
    EXPECT_EQ(f.moverLog.lines, (Lines{"enter trigger Zone", "exit trigger Zone"}));
}

TEST(PhysicsSceneGlue, LeavingTheWorldInsideATriggerEndsThePairOnce) {
    // Disabling the collider, deactivating the object and destroying it all end the pair.
    for (const char* how : {"disable", "deactivate", "destroy"}) {
        SCOPED_TRACE(how);
        // A new scene for each way of leaving, so every round starts with empty logs.
        TriggerFixture f;
        f.moveTo(0);
        ASSERT_EQ(f.zoneLog.lines, Lines{"enter trigger Mover"});
        const std::string what = how;
        if (what == "disable") f.mover.getComponent<BoxCollider>()->setEnabled(false);
        if (what == "deactivate") f.mover.setActive(false);
        if (what == "destroy") f.scene.runtime.destroy(&f.mover);
        f.scene.frames(3);
        EXPECT_EQ(f.zoneLog.lines, (Lines{"enter trigger Mover", "exit trigger Mover"}));
        // After destroy, mover and moverLog refer to an object that is gone, so only the zone's
        // log may be read.
        if (what != "destroy") {
            EXPECT_EQ(f.moverLog.lines, (Lines{"enter trigger Zone", "exit trigger Zone"}));
            if (what == "disable") f.mover.getComponent<BoxCollider>()->setEnabled(true);
            if (what == "deactivate") f.mover.setActive(true);
            f.scene.frames(2);
            // Coming back while still overlapping starts a new pair, even though the mover has not
            // moved.
            EXPECT_EQ(f.zoneLog.lines.back(), "enter trigger Mover");
        }
    }
}

TEST(PhysicsSceneGlue, DynamicBodiesWritePosesBackAndCarryTheirChildren) {
    PhysicsScene scene;
    scene.solid("Floor", {0, -0.5f, 0}, {20, 1, 20}, "Suelo");
    SceneObject& ball = scene.object("Ball", {0, 3, 0});
    scene.add<SphereCollider>(ball, [](SphereCollider& s) { s.radius = 0.25f; });
    Rigidbody& body = scene.add<Rigidbody>(ball);
    ContactLog& log = scene.add<ContactLog>(ball);
    // The position is in world space although a parent is given: the halo sits 1 unit to the side
    // of the ball, not at y = 6.
    SceneObject& halo = scene.object("Halo", {1, 3, 0}, &ball);
    scene.add<SphereCollider>(halo, [](SphereCollider& s) {
        s.radius = 0.1f;
        s.isTrigger = true;
    });

    scene.frames(100);
    // The floor's top is at y = 0, so the ball comes to rest with its centre one radius above it.
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
    // Nothing between the body and its own child collider.
    EXPECT_EQ(log.lines, Lines{"enter contact Floor"});
    EXPECT_EQ(log.lastOtherTag, "Suelo");
    // The child trigger went down with its parent.
    const auto hit = scene.physics.physics().rayCast({1, 2, 0}, {0, -1, 0}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &halo);
    // The halo's centre is level with the resting ball at 0.25, and its radius of 0.1 puts the top
    // at 0.35.
    EXPECT_NEAR(hit->point.y, 0.35f, 0.03f);

    // Writing the pose back does not count as moving the object: the body falls asleep.
    scene.frames(150);
    EXPECT_TRUE(body.isSleeping());

    // The body is asleep here, so the impulse has to wake it. Otherwise the ball would stay at
    // about 0.25 and miss the 0.26 checked after one frame.
    body.addImpulse({0, 2, 0});
    scene.frames(1);
    EXPECT_GT(ball.transform().position().y, 0.26f);
}

TEST(PhysicsSceneGlue, CollidersFollowScaleReparentingLayerAndTag) {
    PhysicsScene scene;
    SceneObject& a = scene.object("A", {0, 0, 0});
    SceneObject& b = scene.object("B", {10, 0, 0});
    SceneObject& crate = scene.object("Crate", {0, 0, 5}, &a);
    scene.box(crate, {1, 1, 1});
    const Physics& physics = scene.physics.physics();
    // Returns the world z of the first surface met along +z at the given x, or -1 for a miss. The
    // surfaces in this test lie at 4.5 or 9, so -1 cannot be mistaken for one.
    const auto surfaceZ = [&](float x) {
        const auto hit = physics.rayCast({x, 0, -5}, {0, 0, 1}, 30);
        return hit ? hit->point.z : -1.0f;
    };
    scene.frames(1);
    EXPECT_NEAR(surfaceZ(0), 4.5f, 1e-3f);

    a.transform().setLocalScale({2, 2, 2}); // the crate doubles and moves to z = 10
    scene.frames(1);
    // The parent's scale applies to offset and size alike: centre 5 * 2 = 10, half size 1, front
    // face 9.
    EXPECT_NEAR(surfaceZ(0), 9.0f, 1e-3f);

    // The crate also loses A's scale by this move, so under B it is back to size 1 at (10, 0, 5).
    crate.transform().setParent(&b.transform(), false); // local pose kept under B
    scene.frames(1);
    // The column at x = 0 must be empty, which shows that no collider stayed behind at the old
    // place.
    EXPECT_EQ(surfaceZ(0), -1.0f);
    EXPECT_NEAR(surfaceZ(10), 4.5f, 1e-3f);

    crate.setLayer(14);
    crate.setTag("Mesa");
    scene.frames(1);
    // The mask admits layer 14 alone. The opposite mask below must find nothing, so the collider
    // has left its former layer as well.
    const auto hit = physics.rayCast({10, 0, -5}, {0, 0, 1}, 30, 1u << 14);
    ASSERT_TRUE(hit);
    EXPECT_EQ(scene.physics.world().tag(hit->collider->colliderId()), "Mesa");
    EXPECT_FALSE(physics.rayCast({10, 0, -5}, {0, 0, 1}, 30, ~(1u << 14)));
}

TEST(PhysicsSceneGlue, QueriesNameTheColliderAndHonourMasksAndTriggers) {
    PhysicsScene scene;
    SceneObject& wall = scene.solid("Wall", {0, 1, 5}, {4, 2, 0.2f});
    wall.setLayer(14);
    SceneObject& zone = scene.object("Zone", {0, 1, 2});
    zone.setLayer(2);
    scene.box(zone, {2, 2, 1}, true);
    SceneObject& pipe = scene.object("Pipe", {0, 3, 0});
    scene.add<CapsuleCollider>(pipe, [](CapsuleCollider& c) {
        c.radius = 0.2f;
        c.height = 4;
        // Along x the pipe covers x = 1.5, where the ray below comes down. An upright capsule of
        // radius 0.2 would be missed there.
        c.direction = CapsuleCollider::Direction::X;
    });
    SceneObject& ramp = scene.object("Ramp", {0, 0, -5});
    scene.add<MeshCollider>(ramp, [](MeshCollider& m) { m.primitive = MeshPrimitive::Plane; });
    scene.frames(1);
    const Physics& physics = scene.physics.physics();

    struct Case {
        const char* name;
        std::uint32_t mask;
        bool triggers;
        SceneObject* expected;
        float distance;
    };
    // The zone's front face is at z = 2 - 0.5 = 1.5 and the wall's at 5 - 0.1 = 4.9, both measured
    // from a ray that starts at z = 0.
    const Case cases[] = {
        {"everything", Physics::kAllLayers, true, &zone, 1.5f},
        {"no triggers", Physics::kAllLayers, false, &wall, 4.9f},
        {"walls only", 1u << 14, true, &wall, 4.9f},
        {"neither layer", ~((1u << 14) | (1u << 2)), true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = physics.rayCast({0, 1, 0}, {0, 0, 1}, 10, c.mask, c.triggers);
        ASSERT_EQ(hit.has_value(), c.expected != nullptr);
        // A case that expects no object ends here, before the empty result would be read.
        if (!hit) continue;
        EXPECT_EQ(hit->object, c.expected);
        EXPECT_EQ(&hit->collider->object(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    }
    // The wall's layer is admitted, but the line ends at z = 4.8, just before its face at 4.9.
    EXPECT_FALSE(physics.lineCast({0, 1, 0}, {0, 1, 4.8f}, 1u << 14));

    // A capsule lying along x is hit along its length; a named plane is hit from above.
    const auto pipeHit = physics.rayCast({1.5f, 5, 0}, {0, -1, 0}, 5);
    ASSERT_TRUE(pipeHit);
    EXPECT_EQ(pipeHit->object, &pipe);
    EXPECT_NEAR(pipeHit->point.y, 3.2f, 1e-3f);
    const auto rampHit = physics.rayCast({0.3f, 1, -5.3f}, {0, -1, 0}, 5);
    ASSERT_TRUE(rampHit);
    EXPECT_EQ(rampHit->object, &ramp);

    std::vector<Collider*> found;
    // The sphere covers z = 0.5 to 5.5 on its axis and so touches zone and wall. Without triggers
    // only the wall is left.
    EXPECT_EQ(physics.overlapSphere({0, 1, 3}, 2.5f, found), 2u);
    found.clear();
    EXPECT_EQ(physics.overlapSphere({0, 1, 3}, 2.5f, found, Physics::kAllLayers, false), 1u);
    EXPECT_EQ(&found[0]->object(), &wall);
    found.clear();
    // Mask 1u admits layer 0 only, where the pipe still is. The half height of 0.5 keeps the box
    // between y = 2.5 and 3.5.
    EXPECT_EQ(physics.overlapBox({0, 3, 0}, {3, 0.5f, 0.5f}, glm::quat(1, 0, 0, 0), found, 1u), 1u);
    EXPECT_EQ(&found[0]->object(), &pipe);
}

TEST(PhysicsSceneGlue, ABrokenMeshIsReportedWithItsObject) {
    // Must exist before the component is added, because the message is logged while the collider
    // is being created.
    LogCapture log;
    PhysicsScene scene;
    SceneObject& o = scene.object("Broken");
    MeshCollider& mesh = scene.add<MeshCollider>(o, [](MeshCollider& m) {
        m.vertices = {{0, 0, 0}, {1, 0, 0}};
        // Index 2 points past the two vertices, so the mesh is refused. The component itself is
        // still added, only without a valid collider id.
        m.indices = {0, 1, 2};
    });
    EXPECT_FALSE(mesh.colliderId().valid());
    bool named = false;
    for (const auto& line : log.lines()) named = named || line.text.find("MeshCollider on /Broken") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(PhysicsSceneGlue, CharacterControllerReportsHitBodiesAndEntersTriggers) {
    PhysicsScene scene;
    scene.solid("Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& crate = scene.object("Crate", {2, 0.25f, 0});
    scene.box(crate, {0.5f, 0.5f, 0.5f});
    Rigidbody& crateBody = scene.add<Rigidbody>(crate);
    SceneObject& ladder = scene.object("Ladder", {-2, 1, 0});
    scene.box(ladder, {1, 2, 1}, true);

    SceneObject& player = scene.object("Player", {0, 1.01f, 0});
    ContactLog& log = scene.add<ContactLog>(player);
    CharacterController& cc = scene.add<CharacterController>(player);
    std::vector<ControllerColliderHit> hits;
    cc.setHitCallback([&](const ControllerColliderHit& h) { hits.push_back(h); });
    scene.frames(5);

    // Twenty moves of 0.1 ask for 2 units along x, enough to run into the crate, whose near side
    // is at 1.75. The downward part keeps the controller pressed on the floor, which isGrounded
    // needs.
    for (int i = 0; i < 20; ++i) {
        cc.Move({0.1f, -0.1f, 0});
        scene.frames(1);
    }
    EXPECT_TRUE(cc.isGrounded());
    // Searches the whole list for the crate's body, since contacts with the floor can be in it
    // too.
    const auto pushed = std::find_if(hits.begin(), hits.end(), [&](const auto& h) { return h.rigidbody == &crateBody; });
    ASSERT_NE(pushed, hits.end());
    EXPECT_EQ(&pushed->collider->object(), &crate);
    // Normalising the whole move (0.1, -0.1, 0) would give 0.707, so a value of 1 means the hit
    // reports the sideways part on its own.
    EXPECT_NEAR(pushed->moveDirection.x, 1.0f, 1e-3f);

    player.transform().setPosition({-2, 1.01f, 0}); // moved from outside, into the ladder
    scene.frames(2);
    // The ladder is the only entry: touching the floor and the crate through the controller adds
    // no contact lines.
    EXPECT_EQ(log.lines, Lines{"enter trigger Ladder"});
    // Triggers are left out so that the ray passes the ladder and meets the controller, which is
    // itself a collider that queries can return.
    const auto own = scene.physics.physics().rayCast({-2, 3, 0.0f}, {0, -1, 0}, 5, 1u, false);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->collider, &cc);
}

// Wraps a list of JSON objects in a scene, writes it to a temporary file and loads that file. The
// process id in the name keeps test processes running side by side apart, while calls within one
// process overwrite the same file.
std::shared_ptr<SceneLoadOperation> loadSceneText(Runtime& runtime, const std::string& objects) {
    const char* tmp = std::getenv("DUSK_TEST_TMP");
    const auto dir = std::filesystem::path(tmp != nullptr ? tmp : "/tmp");
    std::filesystem::create_directories(dir);
    const auto file = dir / ("physics-scene-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary that closes at the end of this statement, so the text is
    // completely written before loadFile opens it.
    std::ofstream(file) << R"({ "scene": "PhysicsFixture", "objects": [ )" << objects << " ] }";
    return runtime.sceneLoader().loadFile(file);
}

TEST(PhysicsSceneGlue, SceneFilesAuthorTheComponents) {
    PhysicsScene scene;
    const auto op = loadSceneText(scene.runtime, R"(
      { "name": "Beam", "position": [0, 2, 0], "components": [
          { "type": "CapsuleCollider", "fields": { "radius": 0.1, "height": 6, "direction": "Z" } } ] },
      { "name": "Crate", "position": [5, 0.5, 0], "components": [
          { "type": "MeshCollider", "fields": { "primitive": "Cube" } } ] },
      { "name": "Ball", "position": [-5, 3, 0], "components": [
          { "type": "SphereCollider", "fields": { "radius": 0.2, "center": [0, 0.1, 0] } },
          { "type": "Rigidbody", "fields": { "mass": 3, "useGravity": false, "velocity": [1, 0, 0] } } ] },
      { "name": "Off", "components": [ { "type": "BoxCollider", "enabled": false } ] },
      { "name": "Walker", "position": [0, 5, 5], "components": [
          { "type": "CharacterController", "fields": { "height": 1.6, "radius": 0.3, "stepOffset": 0.2 } } ] })");
    ASSERT_TRUE(op->succeeded()) << op->error();
    scene.frames(1);
    const Physics& physics = scene.physics.physics();
    // The beam is 6 long and 0.1 thick in radius, so a ray at z = 2.8 hits only if the direction
    // field was applied.
    const auto beam = physics.rayCast({0, 5, 2.8f}, {0, -1, 0}, 5);
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam->object->name(), "Beam");
    EXPECT_TRUE(physics.rayCast({5, 3, 0}, {0, -1, 0}, 5));
    std::vector<Collider*> off;
    // The disabled box of the object Off is at the origin, and the query there must not see it.
    EXPECT_EQ(physics.overlapSphere({0, 0, 0}, 0.4f, off), 0u);
    Rigidbody* ball = scene.runtime.find("/Ball")->getComponent<Rigidbody>();
    EXPECT_EQ(ball->mass(), 3.0f);
    EXPECT_NEAR(ball->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(scene.runtime.find("/Ball")->transform().position().y, 3.0f, 1e-4f) << "no gravity";
    auto* walker = scene.runtime.find("/Walker")->getComponent<CharacterController>();
    EXPECT_EQ(walker->height(), 1.6f);
    EXPECT_EQ(walker->stepOffset(), 0.2f);

    // An unknown primitive name fails the load, and the error gives object path, component and
    // field.
    const auto refused = loadSceneText(scene.runtime, R"(
      { "name": "Odd", "components": [ { "type": "MeshCollider", "fields": { "primitive": "Torus" } } ] })");
    EXPECT_FALSE(refused->succeeded());
    EXPECT_NE(refused->error().find("/Odd: MeshCollider.primitive"), std::string::npos) << refused->error();
}

// A list of scene objects that must not load, and the text its error has to contain.
struct RefusedValue {
    const char* objects;
    const char* message;
};

// Ranges exclude 0 and include the upper bound. A mass of 1e300 gets its own message because it
// does not fit a float at all. The Board has no scale of its own and is refused for the one it
// inherits from Shelf.
const RefusedValue kRefusedValues[] = {
    {R"({ "name": "Box", "components": [ { "type": "BoxCollider", "fields": { "size": [-1, 1e30, 0] } } ] })",
     "/Box: BoxCollider.size: [-1, 1e+30, 0] has a part outside (0, 1000]"},
    {R"({ "name": "Ball", "components": [ { "type": "SphereCollider", "fields": { "radius": 0 } } ] })",
     "/Ball: SphereCollider.radius: 0 is outside (0, 1000]"},
    {R"({ "name": "Beam", "components": [ { "type": "CapsuleCollider", "fields": { "height": -2 } } ] })",
     "/Beam: CapsuleCollider.height: -2 is outside (0, 1000]"},
    {R"({ "name": "Beam", "components": [ { "type": "CapsuleCollider", "fields": { "radius": 5000 } } ] })",
     "/Beam: CapsuleCollider.radius: 5000 is outside (0, 1000]"},
    {R"({ "name": "Walker", "components": [ { "type": "CharacterController", "fields": { "radius": 0 } } ] })",
     "/Walker: CharacterController.radius: 0 is outside (0, 1000]"},
    {R"({ "name": "Crate", "components": [ { "type": "Rigidbody", "fields": { "mass": -5 } } ] })",
     "/Crate: Rigidbody.mass: -5 is outside (0, 1e+06]"},
    {R"({ "name": "Crate", "components": [ { "type": "Rigidbody", "fields": { "mass": 1e300 } } ] })",
     "/Crate: Rigidbody.mass: 1e+300 is beyond what a float holds"},
    {R"({ "name": "Walker", "scale": [0, 0, 0], "components": [ { "type": "CharacterController" } ] })",
     "/Walker: CharacterController: the object's scale [0, 0, 0] leaves its shape no volume"},
    {R"({ "name": "Shelf", "scale": [1, 0, 1], "children": [
          { "name": "Board", "components": [ { "type": "BoxCollider" } ] } ] })",
     "/Shelf/Board: BoxCollider: the object's scale [1, 0, 1] leaves its shape no volume"},
};

TEST(PhysicsSceneGlue, SceneFilesRefuseSizesMassesAndScalesNoBodyCanHave) {
    PhysicsScene scene;
    // A zero scale on an object without a shape (a hidden label) is content.
    const auto label = loadSceneText(scene.runtime, R"({ "name": "Label", "scale": [0, 0, 0] })");
    ASSERT_TRUE(label->succeeded()) << label->error();
    for (const RefusedValue& c : kRefusedValues) {
        LogCapture capture;
        // Keeps the expected errors off the console. Echo is switched on again straight after the
        // load, before any check.
        Log::setEcho(false);
        const auto op = loadSceneText(scene.runtime, c.objects);
        Log::setEcho(true);
        EXPECT_FALSE(op->succeeded()) << c.message;
        EXPECT_NE(op->error().find("physics-scene-"), std::string::npos) << op->error();
        EXPECT_NE(op->error().find(c.message), std::string::npos) << op->error();
        // A refused file must leave the scene loaded earlier in place.
        EXPECT_NE(scene.runtime.find("/Label"), nullptr) << c.message;
    }
}

} // namespace
} // namespace dusk
