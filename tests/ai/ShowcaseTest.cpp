// The main menu's showcase creature walking its route and stepping through
// its skins, the body switch, and the scripted move's data, loaded from a
// scene file as the menu would author them.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ai/AiComponents.h"
#include "ai/NavRotacion.h"
#include "ai/Patrol.h"
#include "ai/VisibleMesh.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/OperationCall.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiComponents.h"
#include "support/TempDir.h"

namespace {

// A 10 x 10 floor; the route is a square around its middle plus the pose
// point in the centre.
const char* const kMenuScene = R"({
  "scene": "MainMenu",
  "objects": [
    { "name": "Route", "children": [
      { "name": "P0", "position": [-3, 0, -3] }, { "name": "P1", "position": [3, 0, -3] },
      { "name": "P2", "position": [3, 0, 3] }, { "name": "P3", "position": [-3, 0, 3] },
      { "name": "P4", "position": [0, 0, 0] } ] },
    { "name": "Lock" },
    { "name": "SkinName", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
    { "name": "SkinTip", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
    { "name": "Showcase", "position": [0, 0, -3], "components": [
      { "type": "NavMeshAgent" },
      { "type": "Patrol", "fields": {
        "points": ["/Route/P0", "/Route/P1", "/Route/P2", "/Route/P3", "/Route/P4"],
        "miMat": ["Body/Skin", "Body/Arm"],
        "m_MainTexture": "CreatureSkin", "m_Pantera": "CreaturePanther",
        "m_Demon": "CreatureDemon", "m_Cayman": "CreatureCayman",
        "locked": "/Lock", "skin1": "/SkinName", "skin1tip": "/SkinTip" } },
      { "type": "VisibleMesh", "fields": { "trajes": ["Body/Skin", "Body/Arm"], "ojos": ["Body/Eye"] } } ],
      "children": [ { "name": "Body", "children": [
        { "name": "Skin", "components": [ { "type": "MeshRenderer", "fields": { "material": "CreatureSkin" } } ] },
        { "name": "Arm", "components": [ { "type": "MeshRenderer", "fields": { "material": "CreatureSkin" } } ] },
        { "name": "Eye", "components": [ { "type": "MeshRenderer", "fields": { "material": "CreatureEye" } } ] } ] } ] },
    { "name": "Hatch", "components": [ { "type": "NavRotacion", "fields": {
      "rotaStart": 15, "rotaEnd": -90, "posStart": "/Route/P0", "posEnd": "/Route/P4" } } ] }
  ]
})";

// The constructor sets up the services and the walkable floor, and SetUp loads the scene. A test
// may therefore call SetUp again for a fresh scene while the services and stored settings stay.
// The patrol, agent and body pointers belong to the loaded scene and are looked up again on each
// load.
class ShowcaseTest : public ::testing::Test {
protected:
    // Seconds per step: frame(3) is 0.15 s and frame(40) is 2 s.
    static constexpr float kFrame = 0.05f;

    ShowcaseTest() {
        // The scene names its components by string, so the types must be registered before SetUp
        // loads it.
        registerNavComponents(registry);
        dusk::registerRenderComponents(registry);
        registerUiComponents(registry);
        registerAiComponents(registry);
        materials.load(std::filesystem::path(DUSK_CONTENT_DIR) / "render" / "materials.json", DUSK_CONTENT_DIR);
        runtime.setService(&materials);
        runtime.setSettings(&settings);
        dusk::NavGeometry floor;
        // Centre and half sizes: the box spans -5 to 5 in x and z, and its top lies at y = 0, the
        // height of the route points.
        floor.addBox({0, -0.5f, 0}, {5, 0.5f, 5}, 0.0f, dusk::kNavSurfaceFloor);
        std::string error;
        // A fatal ASSERT cannot be used in a constructor, because it returns from the function, so
        // a failed bake is recorded as a non-fatal failure.
        EXPECT_TRUE(nav.bake(floor, dusk::NavBuildSettings{}, error)) << error;
    }

    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before loadFile reads it.
        std::ofstream(dir / "MainMenu.json") << kMenuScene;
        auto op = runtime.sceneLoader().loadFile(dir / "MainMenu.json");
        ASSERT_TRUE(op->succeeded()) << op->error();
        dusk::SceneObject* showcase = runtime.find("/Showcase");
        patrol = showcase->getComponent<Patrol>();
        agent = showcase->getComponent<dusk::NavMeshAgent>();
        body = showcase->getComponent<VisibleMesh>();
    }

    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.frame(kFrame);
    }
    glm::vec3 point(int i) const { return patrol->points[static_cast<size_t>(i)]->position(); }
    dusk::ui::Text& label(const char* path) const { return *runtime.find(path)->getComponent<dusk::ui::Text>(); }
    // The default of -1 tells a skin that was not stored from the first skin, 0.
    int storedSkin() const { return settings.getInt(Patrol::kSkinKey, -1); }

    // The order of these members matters: settings and nav use dir, runtime uses registry, and nav
    // uses runtime. Destruction runs in reverse, so nav goes before the runtime it refers to.
    std::filesystem::path dir = dusk::test::tempDir("ai-showcase");
    dusk::SettingsStore settings{dir / "settings.json"};
    dusk::ComponentRegistry registry;
    dusk::MaterialLibrary materials;
    dusk::Runtime runtime{registry};
    dusk::NavSystem nav{runtime, dir / "navcache"};
    Patrol* patrol = nullptr;
    dusk::NavMeshAgent* agent = nullptr;
    VisibleMesh* body = nullptr;
};

TEST_F(ShowcaseTest, WaitsAMomentThenWalksTheRouteInTurnAndStartsOver) {
    // The menu's creature always starts in the first skin, whatever was stored.
    EXPECT_EQ(storedSkin(), 0);
    // 0.15 s is still inside the starting wait, so there must be neither a walk nor a path yet.
    frame(3);
    EXPECT_FALSE(patrol->canPatrol);
    EXPECT_FALSE(agent->hasPath());

    // Each time the next point is chosen: which point the agent now walks to.
    std::vector<int> targets;
    // destPoint is the index to be chosen next. When it moves from 0 to 1, the agent has just been
    // sent to point 0, so the old value is the one to record.
    int next = patrol->destPoint;
    // The limit of 2000 frames, 100 s, ends the loop if the creature gets stuck; the comparison of
    // targets then fails instead of the test hanging.
    for (int i = 0; i < 2000 && targets.size() < 7; ++i) {
        frame();
        if (patrol->destPoint == next) continue;
        // A new point is chosen only once the last one is close.
        if (!targets.empty()) {
            // The new target is not pushed yet, so back() is still the point being left. The first
            // choice is skipped because no point was walked to before it.
            EXPECT_LT(glm::distance(patrol->transform().position(), point(targets.back())), 0.75f) << "leaving " << targets.back();
        }
        targets.push_back(next);
        EXPECT_LT(glm::distance(agent->destination(), point(next)), 0.3f);
        next = patrol->destPoint;
    }
    EXPECT_TRUE(patrol->canPatrol);
    // Without braking the agent does not slow down at each point of the loop.
    EXPECT_FALSE(agent->autoBraking());
    // Seven choices cover the five points and two more, which shows the wrap from 4 back to 0.
    EXPECT_EQ(targets, (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
}

TEST_F(ShowcaseTest, TekeporStopsTheWalkOnThePosePointOrRefusesAShortRoute) {
    // Two seconds take the creature past its starting wait, so there is a walk to stop.
    frame(40);
    ASSERT_TRUE(patrol->canPatrol);

    // Leaves indexes 0 to 3, so the pose point, index 4, is missing.
    patrol->points.resize(4);
    dusk::LogCapture log;
    patrol->Tekepor();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, dusk::LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("Patrol.Tekepor:: '/Showcase': the route needs a point 4"), std::string::npos)
        << log.lines()[0].text;
    // The refusal must leave the walk as it was, not half stopped.
    EXPECT_TRUE(patrol->canPatrol);

    SetUp();  // the full route again, on a fresh scene
    frame(40);
    patrol->Tekepor();
    frame(20);
    EXPECT_FALSE(patrol->canPatrol);
    EXPECT_TRUE(agent->isStopped());
    // The bound is much tighter than the 0.75 allowed when passing a route point: here the
    // creature must stand on the pose point.
    EXPECT_LT(glm::distance(patrol->transform().position(), point(4)), 0.05f);
}

TEST_F(ShowcaseTest, SkinStepsRoundAndStoresOnlyEarnedSkins) {
    // A row gives the skin before the step, the direction and the stored progress, then what must
    // follow. The values shown and stored differ when a skin is locked: it is still put on show,
    // but 0 is stored.
    struct Case {
        const char* what;
        int from;
        bool suma;
        int demons, finalGo;
        int shown, stored;
        bool lockShown;
        const char* material;
        const char* nameTerm;  // "" when the name is plain text
        const char* nameText;
        const char* tipTerm;   // "" when no tip shows
    };
    // With four skins, a step back from 0 gives 3 and a step forward from 3 gives 0. Skin 2 needs
    // DemonCollected to reach 7, so 6 leaves it locked even with FinalGo at 1. Skin 3 opens with
    // FinalGo at 1 and no demons collected.
    const Case cases[] = {
        {"back from the first to the locked last", 0, false, 0, 0, 3, 0, true, "CreatureCayman", "", "Cayman", "tipB3"},
        {"back to the last after the good ending", 0, false, 0, 1, 3, 3, false, "CreatureCayman", "", "Cayman", "tipB3"},
        {"forward from the last to the first", 3, true, 0, 0, 0, 0, false, "CreatureSkin", "skinOne", "skinOne", ""},
        {"forward to the second, always open", 0, true, 0, 0, 1, 1, false, "CreaturePanther", "SkinTwo", "SkinTwo", "tipB1"},
        {"the demons' skin with one figure missing", 1, true, 6, 1, 2, 0, true, "CreatureDemon", "Skin3", "Skin3", "tipB2"},
        {"the demons' skin with every figure", 1, true, 7, 0, 2, 2, false, "CreatureDemon", "Skin3", "Skin3", "tipB2"},
    };
    dusk::SceneObject& lock = *runtime.find("/Lock");
    std::vector<const dusk::MeshRenderer*> pieces;
    for (const auto& piece : patrol->miMat) pieces.push_back(piece.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.setInt("DemonCollected", c.demons);
        settings.setInt("FinalGo", c.finalGo);
        // 9 is no skin index, so a correct result can only have been written by this step. The
        // lock is set to the opposite of the expected state below for the same reason.
        settings.setInt(Patrol::kSkinKey, 9);
        lock.setActive(!c.lockShown);
        patrol->skinshow = c.from;

        // Called by its name, as a scene button would, so this also proves that the operation is
        // exposed and takes a bool.
        ASSERT_TRUE(dusk::callOperation(runtime, *patrol, "Skin", c.suma));
        EXPECT_EQ(patrol->skinshow, c.shown);
        EXPECT_EQ(patrol->skinset, c.shown);
        EXPECT_EQ(storedSkin(), c.stored);
        EXPECT_EQ(lock.activeSelf(), c.lockShown);
        // Compares pointers: each piece must hold the library's own material, not one that merely
        // looks alike.
        for (const dusk::MeshRenderer* piece : pieces) EXPECT_EQ(piece->sharedMaterial(), materials.find(c.material));
        EXPECT_EQ(label("/SkinName").term(), c.nameTerm);
        EXPECT_EQ(label("/SkinName").text(), c.nameText);
        EXPECT_EQ(label("/SkinTip").term(), c.tipTerm);
        // A label with a term shows that term as its text here, so the same string is expected
        // twice. When no tip applies both must be empty, which clears the tip left by the row
        // before.
        EXPECT_EQ(label("/SkinTip").text(), c.tipTerm);
    }
    // The eye is not listed in miMat, so after all six steps it must still have its own material.
    EXPECT_EQ(runtime.find("/Showcase/Body/Eye")->getComponent<dusk::MeshRenderer>()->sharedMaterial(),
              materials.find("CreatureEye"));

    // Earning a skin while it is on show: the menu asks again.
    patrol->SetSkin(3);
    // The last row left FinalGo at 0, so skin 3 is on show but locked, and 0 is stored.
    EXPECT_EQ(storedSkin(), 0);
    settings.setInt("FinalGo", 1);
    // Checks the lock again for the skin on show without stepping, so the change of FinalGo alone
    // is enough to store 3.
    patrol->UpdateSkin();
    EXPECT_EQ(storedSkin(), 3);
    EXPECT_FALSE(lock.activeSelf());
}

TEST_F(ShowcaseTest, VisibleMeshHidesAndShowsTheBodyAndEyes) {
    // Skin and Arm are listed in trajes and Eye in ojos, so each operation has to reach both
    // lists.
    std::vector<dusk::MeshRenderer*> renderers;
    for (const char* path : {"/Showcase/Body/Skin", "/Showcase/Body/Arm", "/Showcase/Body/Eye"})
        renderers.push_back(runtime.find(path)->getComponent<dusk::MeshRenderer>());
    ASSERT_TRUE(dusk::callOperation(runtime, *body, "Quitalos"));
    for (const dusk::MeshRenderer* r : renderers) EXPECT_FALSE(r->enabled()) << r->transform().path();
    ASSERT_TRUE(dusk::callOperation(runtime, *body, "Activalos"));
    for (const dusk::MeshRenderer* r : renderers) EXPECT_TRUE(r->enabled()) << r->transform().path();
}

TEST_F(ShowcaseTest, NavRotacionHoldsTheAuthoredMove) {
    const NavRotacion& move = *runtime.find("/Hatch")->getComponent<NavRotacion>();
    EXPECT_FLOAT_EQ(move.rotaStart, 15.0f);
    EXPECT_FLOAT_EQ(move.rotaEnd, -90.0f);
    // Compares addresses: the authored path must resolve to that object's own transform, not to a
    // copy of its position.
    EXPECT_EQ(move.posStart.get(), &runtime.find("/Route/P0")->transform());
    EXPECT_EQ(move.posEnd.get(), &runtime.find("/Route/P4")->transform());
}

} // namespace
