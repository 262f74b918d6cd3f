/*
 * Loads a complete scene from text and checks what VelCore makes of it: which objects it creates
 * from templates, how it connects player and camera, and in which order it hands over to the
 * managers. The scene's probe components record the calls they receive, either in themselves or in
 * a list shared by the file. SetUp registers the component types, writes the scene to a file and
 * loads it, so the core has done its creating before a test body starts. Placing the player at the
 * start point takes one more frame.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "core/BaseFlashLight.h"
#include "core/CamController.h"
#include "core/ControlPlayer.h"
#include "core/CoreComponents.h"
#include "core/GameGestorLink.h"
#include "core/GestorMapa.h"
#include "core/InputManager.h"
#include "core/PlayerStart.h"
#include "core/VelCore.h"
#include "core/VelEventSystem.h"
#include "core/VeliPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "support/LinkProbe.h"

namespace veldrift {
namespace {

// The flashlight and the managers the core hands over to, which other
// parts of the game provide: they record what the core asks of them.
struct FlashLightProbe : BaseFlashLight {
    DUSK_COMPONENT_OF(FlashLightProbe, BaseFlashLight)
    static void describe(dusk::TypeBuilder<FlashLightProbe>&) {}
    // Keeps the argument of each call, so a test can check order and number as well as the last
    // state.
    void Escondido(bool hidden) override { calls.push_back(hidden); }
    void ApagaMuerto() override {}
    std::vector<bool> calls;
};

// Shared by two kinds of probe so that the order between them is kept. It outlives a single test,
// hence the clear in SetUp.
std::vector<std::string> handOvers;

struct GameGestorProbe : dusk::test::LinkProbe<GameGestorLink> {
    DUSK_COMPONENT(GameGestorProbe)
    static void describe(dusk::TypeBuilder<GameGestorProbe>&) {}
    void CogeReferences() override {
        // By now the core has created the player and the interaction manager.
        const bool late = VeliPlayer::Instance() != nullptr && runtime().find("/Interaction") != nullptr;
        // A call that comes too soon is recorded under another text, so the comparison in the test
        // fails and shows the reason.
        handOvers.push_back(late ? "CogeReferences" : "CogeReferences too early");
    }
};

// A map's set-up, found by the base every map's set-up derives from.
struct HouseProbe : GestorMapa {
    DUSK_COMPONENT_OF(HouseProbe, GestorMapa)
    static void describe(dusk::TypeBuilder<HouseProbe>&) {}
    void InicioCasa() override { handOvers.push_back("InicioCasa"); }
};

// Used by both cores in the scene, so the second is refused for being second and not for lacking
// something. Names without a slash are keys of the templates; those with one are paths of scene
// objects.
const char* kCoreFields = R"("eventSystemTemplate": "EventSystem", "InteractionTemplate": "Interaction",
    "InGameHud": "Hud", "MenuPausa": "Menu", "ThePlayer": "Player", "inputManagerTemplate": "Input",
    "puntoIni": "/Start", "inidSotano": "/Basement")";

// The camera and the managers are listed ahead of the cores that work with them. The Hud and
// Interaction templates carry no components on purpose, which brings out the two messages about
// skipped set-up. Both start points are rotated, by 90 and 180 degrees, so a test can tell whether
// a rotation was taken over.
std::string sceneText() {
    return std::string(R"({
  "scene": "escenaDark",
  "templates": {
    "Menu": { "name": "MenuPausa" },
    "EventSystem": { "name": "EventSystem", "components": [ { "type": "VelEventSystem" } ] },
    "Input": { "name": "InputManager", "components": [ { "type": "InputManager" } ] },
    "Player": { "name": "Player", "layer": 10, "tag": "Player",
      "components": [ { "type": "VeliPlayer", "fields": { "Eyes": "Eyes", "Pies": "Feet", "Sombrero": "Eyes/Top" } },
                      { "type": "CharacterController" }, { "type": "ControlPlayer" } ],
      "children": [ { "name": "Eyes", "layer": 10, "position": [0, 1.6, 0], "children": [ { "name": "Top" } ] },
                    { "name": "Feet" } ] },
    "Hud": { "name": "Hud" },
    "Interaction": { "name": "Interaction" }
  },
  "objects": [
    { "name": "Camera", "components": [ { "type": "CamController" }, { "type": "FlashLightProbe" } ] },
    { "name": "Managers", "components": [ { "type": "GameGestorProbe" }, { "type": "HouseProbe" } ] },
    { "name": "Start", "position": [1, 0, 2], "rotation": [0, 90, 0],
      "components": [ { "type": "PlayerStart", "fields": { "posInicial": "." } } ] },
    { "name": "Basement", "position": [-5, -3, 0], "rotation": [0, 180, 0],
      "components": [ { "type": "PlayerStart", "fields": { "posInicial": "." } } ] },
    { "name": "Core", "components": [ { "type": "VelCore", "fields": { )") +
           kCoreFields + R"( } } ] },
    { "name": "Core2", "components": [ { "type": "VelCore", "fields": { )" + kCoreFields + R"( } } ] }
  ]
})";
}

class CoreBootstrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerCoreComponents(registry);
        // The probes have to be registered before the load, because the scene names them by type.
        registry.add<FlashLightProbe>();
        registry.add<GameGestorProbe>();
        registry.add<HouseProbe>();
        handOvers.clear();
        dusk::registerPhysicsComponents(registry);
        const auto dir = std::filesystem::path(std::getenv("DUSK_TEST_TMP") ? std::getenv("DUSK_TEST_TMP") : "/tmp");
        std::filesystem::create_directories(dir);
        // The process id keeps test processes running at the same time from writing to the same
        // file.
        const auto file = dir / ("escenaDark-" + std::to_string(::getpid()) + ".json");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the loader opens it.
        std::ofstream(file) << sceneText();
        auto op = runtime.sceneLoader().loadFile(file);
        // Checked without running a frame: the load is finished when loadFile returns. If it
        // failed, the lookup below would have no camera to find.
        ASSERT_TRUE(op->succeeded()) << op->error();
        camera = runtime.find("/Camera")->getComponent<CamController>();
    }

    dusk::LogCapture log;
    dusk::ComponentRegistry registry;
    dusk::Runtime runtime{registry};
    CamController* camera = nullptr;
};

TEST_F(CoreBootstrapTest, TheCoreCreatesEverythingInOrderOnceAndRefusesASecondCore) {
    EXPECT_EQ(runtime.find("/Core2"), nullptr);
    EXPECT_NE(VelCore::Instance(), nullptr);
    EXPECT_NE(VelEventSystem::Instance(), nullptr);
    EXPECT_NE(InputManager::Instance(), nullptr);
    ASSERT_NE(VeliPlayer::Instance(), nullptr);
    EXPECT_EQ(VelCore::Instance()->livePlayer.get(), &VeliPlayer::Instance()->object());
    // The scene text sets neither of these two fields, so the links were made while the core
    // started up.
    EXPECT_EQ(camera->player.get(), &VeliPlayer::Instance()->transform());
    EXPECT_EQ(camera->eyesPosition.get(), VeliPlayer::Instance()->Eyes.get());
    for (const char* name : {"/MenuPausa", "/EventSystem", "/InputManager", "/Player", "/Hud", "/Interaction"}) {
        EXPECT_NE(runtime.find(name), nullptr) << name;
    }
    // Templates that do not carry what the core sets up are named, in order;
    // then the game manager and the map's set-up take over, in that order.
    std::vector<std::string> skipped;
    for (const auto& line : log.lines()) {
        if (line.text.find("skipped") != std::string::npos) skipped.push_back(line.text);
    }
    // The full list is compared, so messages from a second core that got this far would show up as
    // extra entries.
    EXPECT_EQ(skipped, (std::vector<std::string>{
                           "VelCore:: no VelHud in the scene; initialize skipped",
                           "VelCore:: no InteractionManagerScript in the scene; initialize skipped",
                       }));
    EXPECT_EQ(handOvers, (std::vector<std::string>{"CogeReferences", "InicioCasa"}));

    runtime.frame(0.02f);  // scene start: the player goes to the start point, keeping its rotation
    const dusk::Transform& player = VeliPlayer::Instance()->transform();
    EXPECT_NEAR(glm::distance(player.position(), glm::vec3(1, 0, 2)), 0.0f, 1e-5f);
    // The start point is turned by 90 degrees, yet the player still faces 0.
    EXPECT_NEAR(player.eulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(CoreBootstrapTest, ReloadAndSotanoPlaceThePlayerAndFreezeIt) {
    runtime.frame(0.02f);
    dusk::SceneObject& player = VeliPlayer::Instance()->object();
    // Unlike the scene start, this takes over the rotation too: player, camera and look angle all
    // go to the 90 degrees of the start point.
    VelCore::Instance()->Reload();
    EXPECT_FALSE(player.getComponent<ControlPlayer>()->enabled());
    EXPECT_NEAR(player.transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(camera->desiredX, 90.0f, 1e-3f);

    // Reload left the control disabled; it is enabled again so that the check below sees the
    // effect of Sotano alone.
    player.getComponent<ControlPlayer>()->setEnabled(true);
    VelCore::Instance()->Sotano();
    EXPECT_FALSE(player.getComponent<ControlPlayer>()->enabled());
    EXPECT_NEAR(glm::distance(player.transform().position(), glm::vec3(-5, -3, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 180.0f, 1e-3f);
    // Still the 90 from Reload, although the camera itself now stands at 180.
    EXPECT_NEAR(camera->desiredX, 90.0f, 1e-3f);  // the look angles are left as they were
}

TEST_F(CoreBootstrapTest, HidingMovesTheEyesLayerAndTellsTheFlashlight) {
    runtime.frame(0.02f);
    VeliPlayer* p = VeliPlayer::Instance();
    auto* light = runtime.find("/Camera")->getComponent<FlashLightProbe>();
    // The link is held as a pointer to the base, and it was found without the scene naming it.
    ASSERT_EQ(p->linterna.get(), static_cast<BaseFlashLight*>(light));
    p->HidePlayer(true);
    // The Eyes object starts on layer 10 in the template, moves to 1 while hidden and has to
    // return to 10 afterwards.
    EXPECT_EQ(p->Eyes->object().layer(), 1);
    p->HidePlayer(false);
    EXPECT_EQ(p->Eyes->object().layer(), 10);
    EXPECT_EQ(light->calls, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace veldrift
