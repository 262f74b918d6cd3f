// The render components and the draw list they make, without a GPU: the
// state the headless game keeps, and what a window would draw from it.
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/WorldText.h"
#include "platform/base/LoadError.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace dusk {
namespace {

using ::testing::HasSubstr;

// Holds a runtime, a render world and a mesh cache that uploads nothing. Tests build a scene
// through make() and box(), call fill() to turn it into a draw list, and check that list.
class RenderWorldTest : public ::testing::Test {
protected:
    RenderWorldTest() {
        // The component types and services are in place before the first object is created, as the
        // tests add render components straight away.
        registerRenderComponents(registry_);
        runtime_.setService(&world_);
        runtime_.setService(&library_);
        grey_ = &library_.add("Grey", Material{});
    }

    SceneObject* make(const std::string& name, glm::vec3 position = {}) {
        SceneObject* o = runtime_.createObject(name);
        o->transform().setPosition(position);
        return o;
    }
    MeshRenderer* box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
        SceneObject* o = make(name, position);
        o->addComponent<MeshFilter>()->size = size;
        auto* r = o->addComponent<MeshRenderer>();
        r->setSharedMaterial(grey_);
        return r;
    }
    // Returns the one shared list, which each call fills again. Tests may therefore call fill()
    // and then read list_, but a reference kept from an earlier call shows the new contents.
    const DrawList& fill() {
        world_.fill(list_, meshes_, {1280.0f, 720.0f});
        return list_;
    }

    ComponentRegistry registry_;
    MaterialLibrary library_;
    // The world takes the library and the runtime takes the registry by reference, so the order of
    // these members matters. Destruction runs in reverse: the runtime and its components go while
    // the world, library and registry still exist.
    RenderWorld world_{library_};
    Runtime runtime_{registry_};
    Material* grey_ = nullptr;
    int made_ = 0, freed_ = 0;
    // Stands in for the GPU upload: each new mesh gets the next id, starting at 1, and keeps only
    // its index count and bounds. The two counters let a test tell a reused mesh from a new one
    // and see when one is freed.
    MeshCache meshes_{[this](const MeshData& m, const std::string&) {
                          MeshHandle h;
                          h.id = static_cast<std::uint32_t>(++made_);
                          h.indexCount = static_cast<std::uint32_t>(m.indices.size());
                          h.bounds = m.bounds();
                          return h;
                      },
                      [this](MeshHandle) { ++freed_; }};
    DrawList list_;
};

TEST_F(RenderWorldTest, CamerasDrawInDepthOrderAndTakeTheTargetAspect) {
    EXPECT_FALSE(fill().camera.enabled) << "no camera, nothing drawn";

    // The held camera is created first but has the higher depth, so a list in creation order would
    // fail the checks below.
    auto* held = make("HeldCam", {0, 5, 0})->addComponent<Camera>();
    held->depth = 1;
    auto* main = make("MainCam", {0, 1, 0})->addComponent<Camera>();
    main->depth = -1;
    fill();
    EXPECT_EQ(list_.camera.position, glm::vec3(0, 1, 0)) << "lowest depth draws the world";
    EXPECT_TRUE(list_.heldCamera.enabled);
    EXPECT_EQ(list_.heldCamera.position, glm::vec3(0, 5, 0)) << "the next draws over it";
    // Filling the list also writes the target's size and its aspect, here 1280 / 720 or about
    // 1.78, back into the camera component.
    EXPECT_FLOAT_EQ(main->aspect, 1280.0f / 720.0f);
    EXPECT_EQ(main->screenSize, glm::vec2(1280, 720));

    held->setEnabled(false);
    EXPECT_FALSE(fill().heldCamera.enabled) << "switching the pickup camera off removes its pass";
}

TEST_F(RenderWorldTest, RenderersDrawOnlyWhileEnabledAndActive) {
    MeshRenderer* a = box("A", {0, 0, 3});
    MeshRenderer* b = box("B", {2, 0, 3});
    b->object().setLayer(8);
    ASSERT_EQ(fill().renderers.size(), 2u);
    // Renderers are listed in the order they were created here, so index 0 is A and index 1 is B.
    EXPECT_EQ(list_.renderers[1].layer, 8);
    EXPECT_EQ(glm::vec3(list_.renderers[1].world[3]), glm::vec3(2, 0, 3));
    EXPECT_EQ(list_.renderers[0].material, grey_);

    a->setEnabled(false);
    EXPECT_EQ(fill().renderers.size(), 1u);
    b->object().setActive(false);
    EXPECT_TRUE(fill().renderers.empty());
    a->setEnabled(true);
    b->object().setActive(true);
    EXPECT_EQ(fill().renderers.size(), 2u);

    // The own copy of a material leaves the shared one alone.
    a->material().colour = {1, 0, 0, 1};
    fill();
    // A is still at index 0 although it was switched off and on again, so toggling a renderer must
    // not move it behind B. Asking for material() gave A a copy of its own, and the draw list has
    // to point at that copy.
    EXPECT_NE(list_.renderers[0].material, grey_);
    EXPECT_EQ(grey_->colour, glm::vec4(1.0f));
}

TEST_F(RenderWorldTest, PrimitivesOfOneSizeShareAMeshAndCustomMeshesAreReplacedWhenChanged) {
    box("A", {0, 0, 3});
    box("B", {1, 0, 3});
    MeshRenderer* wide = box("Wide", {2, 0, 3}, {2, 1, 1});
    fill();
    // A and B have the same default size and share one mesh; the 2 by 1 by 1 box needs the second.
    EXPECT_EQ(made_, 2);
    EXPECT_EQ(list_.renderers[0].mesh.id, list_.renderers[1].mesh.id);

    MeshFilter* f = wide->filter();
    MeshData tri;
    // Wound clockwise like the built-in shapes: the cross product of (0, 1, 0) and (1, 0, 0) is
    // (0, 0, -1), which matches the normals.
    tri.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    tri.normals.assign(3, {0, 0, -1});
    tri.uvs.assign(3, {0, 0});
    tri.indices = {0, 1, 2};
    f->setMesh(tri);
    fill();
    EXPECT_EQ(list_.renderers[2].mesh.indexCount, 3u);
    // Setting the mesh again counts as a change even with equal data, so it is uploaded once more.
    f->setMesh(tri);
    fill();
    // Two primitives and two custom uploads make 4. Only the first custom mesh is freed: the wide
    // box's primitive stays in the cache although no filter uses it now.
    EXPECT_EQ(made_, 4);
    EXPECT_EQ(freed_, 1) << "the custom mesh's previous copy is freed";
}

TEST_F(RenderWorldTest, LightsSettingsParticlesAndTextReachTheDrawList) {
    SceneObject* torch = make("Torch", {0, 1.6f, 0});
    // A yaw of 90 degrees turns the forward axis from +z to +x, the direction expected of the
    // flashlight below.
    torch->transform().setEulerAngles({0, 90, 0});
    auto* spot = torch->addComponent<Light>();
    spot->type = LightType::Spot;
    spot->intensity = 6.0f;
    spot->spotAngle = 40.0f;
    // Its type is left at the default, and it must arrive among the point lights, while the spot
    // goes to the separate flashlight slot.
    auto* lamp = make("Lamp", {3, 2, 1})->addComponent<Light>();
    lamp->range = 4.0f;
    auto* settings = make("Settings")->addComponent<RenderSettings>();
    settings->fogDensity = 0.22f;
    auto* sparkle = make("Sparkle", {1, 0, 1})->addComponent<ParticleSystem>();
    auto* plate = make("Plate")->addComponent<WorldText>();
    plate->SetText("4821");

    fill();
    ASSERT_TRUE(list_.flashlight.enabled);
    EXPECT_NEAR(list_.flashlight.direction.x, 1.0f, 1e-5f) << "a spot shines along its object's forward axis";
    EXPECT_EQ(list_.flashlight.angle, 40.0f);
    ASSERT_EQ(list_.pointLights.size(), 1u);
    EXPECT_EQ(list_.pointLights[0].position, glm::vec3(3, 2, 1));
    // The density is already set, but fog stays off until the component's own switch is turned on
    // further down.
    EXPECT_EQ(list_.fog.mode, FogMode::Off);
    ASSERT_EQ(list_.texts.size(), 1u);
    EXPECT_EQ(list_.texts[0].text, "4821");
    ASSERT_EQ(list_.particles.size(), 1u);

    settings->fog = true;
    torch->setActive(false);
    fill();
    EXPECT_EQ(list_.fog.mode, FogMode::Exponential);
    EXPECT_FLOAT_EQ(list_.fog.density, 0.22f);
    EXPECT_FALSE(list_.flashlight.enabled) << "the flashlight object off puts the light out";

    // Particle effects keep playing headless; stop and clear as the game asks.
    for (int i = 0; i < 30; ++i) runtime_.frame(1.0f / 30.0f);
    // The loop above simulates one second in 30 frames and does not call fill(), so the effect
    // advances with the runtime alone and needs nothing drawn.
    EXPECT_TRUE(sparkle->isPlaying());
    EXPECT_TRUE(sparkle->hasParticles());
    EXPECT_NEAR(sparkle->emitter().position.x, 1.0f, 1e-5f);
    // Both calls are needed for an empty effect that stays empty: stopping leaves living particles
    // to finish, and clearing alone would let emission go on.
    sparkle->Stop();
    sparkle->Clear();
    EXPECT_FALSE(sparkle->isPlaying());
    EXPECT_FALSE(sparkle->hasParticles());
    runtime_.frame(1.0f / 30.0f);
    EXPECT_FALSE(sparkle->hasParticles()) << "stopped: no new particles";
}

// Writes the text to <name>.json in a temporary folder, replacing any earlier file of that name,
// and returns the path. The name matters because load errors quote it.
std::filesystem::path writeScene(const std::string& name, const std::string& text) {
    const char* tmp = std::getenv("DUSK_TEST_TMP");
    std::filesystem::path dir = std::filesystem::path(tmp != nullptr ? tmp : "/tmp") / "render-world";
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the caller loads the file.
    std::ofstream(dir / (name + ".json")) << text;
    return dir / (name + ".json");
}

TEST_F(RenderWorldTest, SceneFilesNameLibraryMaterialsAndParticleSettings) {
    auto ok = runtime_.sceneLoader().loadFile(writeScene("lamp", R"({"scene": "lamp", "objects": [
        {"name": "Table", "components": [
            {"type": "MeshFilter", "fields": {"shape": "Cylinder", "size": [0.8, 0.75, 0]}},
            {"type": "MeshRenderer", "fields": {"material": "Grey"}},
            {"type": "ParticleSystem", "fields": {"playOnAwake": false, "settings": {"rate": 3, "maxParticles": 8}}}]}]})"));
    // The result is read right after loadFile(), with no frame run in between. The loader's own
    // message is printed if the scene was refused.
    ASSERT_TRUE(ok->succeeded()) << ok->error();
    fill();
    ASSERT_EQ(list_.renderers.size(), 1u);
    // The scene file names its material by text, and it must resolve to the very entry the fixture
    // added, not to a copy.
    EXPECT_EQ(list_.renderers[0].material, grey_);
    auto* fx = runtime_.find("/Table")->getComponent<ParticleSystem>();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->emitter().settings().maxParticles, 8);

    LogCapture quiet;
    struct Case {
        const char* fields;
        const char* message;
    };
    // Each case is one component with a single mistake, placed on an object called Chair. The
    // expected error reads from the outside in: file, object path, then the component's complaint.
    for (Case c : {Case{R"({"type": "MeshRenderer", "fields": {"material": "Velvet"}})", "MeshRenderer.material: unknown material 'Velvet'"},
                   Case{R"({"type": "ParticleSystem", "fields": {"settings": {"colour": 1}}})", "unknown particle setting 'colour'"}}) {
        auto bad = runtime_.sceneLoader().loadFile(
            writeScene("bad", std::string(R"({"scene": "bad", "objects": [{"name": "Chair", "components": [)") + c.fields + "]}]}"));
        EXPECT_FALSE(bad->succeeded());
        EXPECT_THAT(bad->error(), HasSubstr("bad.json: /Chair: "));
        EXPECT_THAT(bad->error(), HasSubstr(c.message));
    }
    // Table comes from the first scene. It is still found after two refused loads, so a scene must
    // prove valid before it replaces the current one.
    EXPECT_NE(runtime_.find("/Table"), nullptr) << "a refused scene leaves the current one";
}

TEST(MaterialLibraryTest, ReadsMaterialsAndNamesTheEntryThatIsWrong) {
    MaterialLibrary lib;
    lib.parse(R"({"materials": {"Boards": {"shader": "LitDarkness", "texture": "wood#3", "tiling": [0.5, 2],
                  "floats": {"_Glossiness": 0.6}, "keywords": ["_SPECULARHIGHLIGHTS_OFF"]},
                  "Sign": {"texture": "icon/duskhouse.png"}}})", "m.json", DUSK_CONTENT_DIR);
    // Looks up the first of two entries. The second, Sign, matters for the count at the end of the
    // test.
    const Material* m = lib.find("Boards");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader, ShaderKind::LitDarkness);
    EXPECT_EQ(m->tiling, glm::vec2(0.5f, 2.0f));
    EXPECT_FLOAT_EQ(m->getFloat("_Glossiness", 0.0f), 0.6f);
    EXPECT_TRUE(m->isKeywordEnabled("_SPECULARHIGHLIGHTS_OFF"));
    // The library keeps the texture text as written, with the pattern name before the '#' and the
    // seed after it.
    EXPECT_EQ(lib.textureOf("Boards"), "wood#3");

    // Each pair holds a bad file and a part of the message it must cause. Most name the entry and
    // the key at fault; the last text is cut off before any entry, so only the file name can be
    // expected.
    for (auto [text, message] : {std::pair{R"({"materials": {"Wall": {"shader": "Shiny"}}})", "m.json: materials.Wall: shader"},
                                 std::pair{R"({"materials": {"Wall": {"colour": [1, 1]}}})", "materials.Wall: colour"},
                                 std::pair{R"({"materials": {"Wall": {"glow": 1}}})", "materials.Wall: unknown key 'glow'"},
                                 std::pair{R"({"materials": {"Wall": {"texture": "woods#2"}}})",
                                           "m.json: materials.Wall: texture: 'woods#2' is neither a pattern"},
                                 std::pair{R"({"materials": {"Wall": {"texture": "wood#x"}}})",
                                           "materials.Wall: texture: 'wood#x': the seed after '#' is not a number"},
                                 std::pair{R"({"materials": {"Wall": {"texture": "pictures/missing.png"}}})",
                                           "materials.Wall: texture: 'pictures/missing.png' is neither"},
                                 std::pair{R"({"materials": )", "m.json: "}}) {
        try {
            lib.parse(text, "m.json", DUSK_CONTENT_DIR);
            // Reached only if parse() did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << text;
        } catch (const LoadError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
    // The bad files all went to the same library. Boards and Sign make 2, and a Wall left behind
    // by any of them would make 3.
    EXPECT_EQ(lib.size(), 2u) << "a bad file adds nothing";
}

} // namespace
} // namespace dusk
