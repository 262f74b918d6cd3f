/*
 * Checks the player's kit inside the running house scene: the flashlight and its battery count,
 * the shotgun's parts and shells, what a shot reaches, and the size and handling of the touch
 * buttons. The fixture plays a short script up to the first day. The tests then call component
 * methods or press buttons directly, and step 1/60 s frames wherever a timer, a layout or a
 * removal has to take effect. Results are read from component fields, from scene objects and from
 * the events PlayedGame has recorded since the fixture began, so event lists also depend on what a
 * test did earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayedGame.h"
#include "ai/StateController.h"
#include "core/ShotTarget.h"
#include "core/CamController.h"
#include "core/FlashLight.h"
#include "core/GestorArma.h"
#include "core/GestorVentanaLink.h"
#include "core/MyTouchControls.h"
#include "core/MyVirtualButton.h"
#include "core/TouchActions.h"
#include "core/VeliPlayer.h"
#include "core/safezone.h"
#include "game/GameGestor.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/base/SettingsStore.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/MenuHUD.h"
#include "support/LinkProbe.h"

namespace {

using veldrift::InteractionManagerScript;

// Counts the two window calls separately, so a shot at one window also shows that the other was
// left alone.
struct WindowProbe : dusk::test::LinkProbe<GestorVentanaLink> {
    DUSK_COMPONENT(WindowProbe)
    static void describe(dusk::TypeBuilder<WindowProbe>&) {}
    void DisparoCocina() override { ++kitchen; }
    void DispSotano() override { ++cellar; }
    int kitchen = 0, cellar = 0;
};

// Sits on the target of every row in the ray test, not just the rabbit's, so a count of 0 shows
// that having the component is not enough to be killed.
struct BunnyTarget : ShotTarget {
    DUSK_COMPONENT_OF(BunnyTarget, ShotTarget)
    static void describe(dusk::TypeBuilder<BunnyTarget>&) {}
    void Muerto() override { ++killed; }
    int killed = 0;
};

// The shipped game scene on the first day, on the lowest level (the
// creature does not come for the player while the tests work).
class KitTest : public ::testing::Test {
protected:
    // Sets the level before the day begins, closes the opening screen, waits for day_started and
    // then half a second more. A failed assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_EQ(played.play(PlayScript::parse(
                      R"([{"set": {"Dificil": 0}}, {"press": "INPUT_CLOSE"}, {"until": {"event": "day_started"}, "timeout": 10}, {"wait": 0.5}])",
                      "kit")),
                  PlayScriptRunner::kFinished);
    }
    // Runs whole frames; adding 0.5 rounds to the nearest one, so 0.55 s is 33 frames and 1/60 s
    // is one, even if the product falls just short of a whole number.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) game.runtime().frame(1.0f / 60.0f);
    }
    dusk::Runtime& runtime() { return game.runtime(); }
    FlashLight& light() { return *veldrift::CamController::Instance()->getComponent<FlashLight>(); }
    StateController& creature() { return *runtime().find("/Ghoul")->getComponent<StateController>(); }
    TouchActions& touch() { return *runtime().findComponent<TouchActions>(); }
    GestorArma& arma() { return *GameGestor::Instance()->getComponent<GestorArma>(); }
    InteractionManagerScript& interaction() { return *InteractionManagerScript::Instance(); }
    std::string message() { return GameGestor::Instance()->myMenu->pistas->text(); }
    // The on/off value of each flashlight event so far, oldest first.
    std::vector<bool> flashEvents() {
        std::vector<bool> out;
        for (const auto& e : played.named("flashlight")) out.push_back(e.at("on").get<bool>());
        return out;
    }

    // Must stay declared before `game`: members are initialised in declaration order, and `game`
    // is bound to an object obtained from this one.
    PlayedGame played{"kit"};
    Game& game = played.game();
};

TEST_F(KitTest, TheLightDimsTheCreaturesSightWhileOffAndHidingOrDeathSwitchesItOff) {
    FlashLight& flash = light();
    const int full = creature().enemyStats->lookRange;
    // The dark range is 1, so a full range of 1 would make the checks below unable to tell light
    // from dark.
    ASSERT_GT(full, 1);
    EXPECT_FALSE(flash.linterOn);
    EXPECT_FALSE(flash.obFlash->activeSelf()) << "off when the game starts";
    EXPECT_EQ(creature().lookRange, full) << "the day starts at full sight";

    // The HUD's button is the switch.
    flash.flashLightBtn->press();
    EXPECT_TRUE(flash.linterOn);
    EXPECT_TRUE(flash.obFlash->activeSelf());
    EXPECT_EQ(creature().lookRange, full);
    // Lowered first, so that the refill made by the next switch can be seen.
    flash.qtBatery = 3;
    flash.flashLightBtn->press();
    EXPECT_FALSE(flash.obFlash->activeSelf());
    EXPECT_EQ(creature().lookRange, 1) << "in the dark it sees one unit";
    EXPECT_EQ(flash.qtBatery, FlashLight::kFullBatteries) << "every switch refills";

    // Hiding puts it out and leaves the sight as it was.
    flash.SwitchFlash();
    veldrift::VeliPlayer::Instance()->HidePlayer(true);
    EXPECT_FALSE(flash.linterOn);
    EXPECT_FALSE(flash.obFlash->activeSelf());
    EXPECT_EQ(creature().lookRange, full);
    veldrift::VeliPlayer::Instance()->HidePlayer(false);
    EXPECT_TRUE(flash.puedeUsarla) << "off, but usable";

    flash.SwitchFlash();
    GameGestor::Instance()->Muerto();
    EXPECT_FALSE(flash.linterOn) << "a death puts it out";
    // Three pairs: on and off by the button, on and off by hiding, on and off by death. Coming out
    // of hiding adds no event, since it does not switch the light back on.
    EXPECT_EQ(flashEvents(), (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(KitTest, TheBatteryCountFollowsItsSceneEventsAndIsStored) {
    FlashLight& flash = light();
    ASSERT_TRUE(flash.txtBatery) << "the HUD's counter is found with the button";
    const dusk::SceneObject& panel = flash.txtBatery->transform().parent()->object();
    EXPECT_FALSE(panel.activeSelf());

    // One pickup must show in four places: the panel, the count, the HUD text and the stored
    // setting.
    flash.PickBatery();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(flash.qtBatery, 11);
    EXPECT_EQ(flash.txtBatery->text(), "11");
    EXPECT_EQ(runtime().settings()->getInt("qtBatery"), 11);

    // Despite its name, OnlyIncreaseBatery takes one away: from 1 the first call gives 0, and the
    // second has to leave it there.
    flash.qtBatery = 1;
    flash.OnlyIncreaseBatery();
    flash.OnlyIncreaseBatery();
    EXPECT_EQ(flash.qtBatery, 0) << "the count stops at nothing";
    EXPECT_EQ(runtime().settings()->getInt("qtBatery"), 0);

    // Switched on first, otherwise an inactive obFlash would say nothing about NoBateria.
    flash.SwitchFlash();
    flash.NoBateria();
    EXPECT_FALSE(flash.obFlash->activeSelf());
    EXPECT_EQ(flash.imgFlash->picture, flash.videoLanter);
    flash.TengoBateria();
    EXPECT_EQ(flash.imgFlash->picture, flash.lanterBatery);
    flash.CogeFlashLight();
    EXPECT_EQ(flash.txtBatery->text(), std::to_string(FlashLight::kFullBatteries));
}

TEST_F(KitTest, TheThirdPartPutsTheShotgunInTheHandInPlaceOfWhatItHeld) {
    dusk::SceneObject* mug = runtime().find("/Props/Mug");
    // Puts the mug straight into the hand, so that the shotgun's arrival has something to replace.
    interaction().holdObjectFromGameLoad(mug);
    arma().GetTrozo();
    arma().GetTrozo();
    EXPECT_EQ(message(), "Shotgun part: 2/3");
    seconds(1.0f);
    EXPECT_EQ(interaction().getHeldObject(), mug) << "two parts make no shotgun";

    arma().GetTrozo();
    // The two waits bracket the half-second delay: after 24 frames the mug is still held, after 36
    // the shotgun is.
    seconds(0.4f);
    EXPECT_EQ(interaction().getHeldObject(), mug) << "it comes after half a second";
    seconds(0.2f);
    ASSERT_NE(interaction().getHeldObject(), nullptr);
    EXPECT_EQ(interaction().getHeldObject()->name(), "Shotgun");
    EXPECT_EQ(mug->transform().parent(), nullptr) << "the mug was dropped first";
    EXPECT_TRUE(touch().tengoArma);
    EXPECT_TRUE(runtime().find("/InGameHud/Safe/Buttons/ReloadDisc")->activeSelf()) << "no shells yet";

    // A fourth part still raises the count in the message, but must not equip the shotgun again;
    // five seconds leave ample time for a second one to show up in the events.
    arma().GetTrozo();
    EXPECT_EQ(message(), "Shotgun part: 4/3");
    seconds(5.0f);
    EXPECT_EQ(played.values("item_taken", "item"), (std::vector<std::string>{"Mug", "Shotgun"})) << "equipped once";
    EXPECT_EQ(played.values("message", "term").back(), "weaDone");
}

TEST_F(KitTest, ShellsTheTriggerLockAndReloads) {
    TouchActions& t = touch();
    dusk::SceneObject& shoot = *t.btnShoot;
    dusk::SceneObject& reload = *t.btnReload;
    // A shell picked up without the shotgun: counted, buttons alone.
    arma().CogoCartucho();
    EXPECT_EQ(t.balas, 1);
    EXPECT_EQ(t.numBalas->text(), "1");
    EXPECT_FALSE(shoot.activeSelf());
    EXPECT_FALSE(reload.activeSelf());

    // A shell is already counted, so taking the shotgun brings up the shoot button and not the
    // reload one.
    arma().CojoEscopeta(true);
    EXPECT_TRUE(shoot.activeSelf());
    // Two shells now: the first shot leaves 1, the immediate second is refused, and the third, 33
    // frames later, leaves 0 and swaps the shoot button for the reload one.
    arma().CogoCartucho();
    t.Shoot();
    EXPECT_EQ(t.balas, 1);
    t.Shoot();
    EXPECT_EQ(t.balas, 1) << "locked for half a second after a shot";
    seconds(0.55f);
    t.Shoot();
    EXPECT_EQ(t.balas, 0);
    EXPECT_EQ(t.numBalas->text(), "0");
    EXPECT_FALSE(shoot.activeSelf());
    EXPECT_TRUE(reload.activeSelf());
    EXPECT_EQ(t.iconReload->picture, t.iconSiReload);
    // Waits out the trigger lock again, so that only the lack of shells can refuse this shot.
    seconds(0.55f);
    t.Shoot();
    EXPECT_EQ(played.named("shot").size(), 2u) << "no shot without shells";

    // The reload button's reward: one shell when out, none added otherwise.
    reload.transform().child(0)->object().getComponent<dusk::ui::Button>()->press();
    EXPECT_EQ(t.balas, 1);
    EXPECT_TRUE(shoot.activeSelf());
    EXPECT_FALSE(reload.activeSelf());
    t.ReloadVideo();
    EXPECT_EQ(t.balas, 1);
    EXPECT_TRUE(shoot.activeSelf());
    // Unlike ReloadVideo, this sets the count to balasMision even though a shell is left, and
    // changes the reload icon.
    t.ReloadSin();
    EXPECT_EQ(t.balas, t.balasMision);
    EXPECT_EQ(t.iconReload->picture, t.iconNoReload);

    // The creature's kill takes the shotgun away.
    creature().DaleKill();
    EXPECT_FALSE(t.tengoArma);
    EXPECT_FALSE(shoot.activeSelf());
    EXPECT_FALSE(reload.activeSelf());
}

// What the centre ray does to what it meets, from a point high above the
// house where nothing else is near.
TEST_F(KitTest, TheCentreRayReachesWhatItHitsWithinFiveUnits) {
    auto& windows = *runtime().createObject("Windows")->addComponent<WindowProbe>();
    // One target and the outcome of a single shot at it. onCreature makes the target a child of
    // the creature; the last four fields are the expected results, 0 or 1 each.
    struct Row {
        const char* name;
        const char* layer;
        const char* tag;
        bool onCreature;
        float distance;
        int creatureDown, bunny, kitchen, cellar;
    };
    const Row rows[] = {
        {"EnemyPart", "Enemy", "", true, 2.0f, 1, 0, 0, 0},
        {"GhoulPart", "Default", "Ghoul", true, 2.0f, 1, 0, 0, 0},
        {"EnemyAndGhoul", "Enemy", "Ghoul", true, 2.0f, 1, 0, 0, 0},  // reached twice, counted once
        {"Rabbit", "Default", "Buny", false, 2.0f, 0, 1, 0, 0},
        {"KitchenGlass", "Walls", "vtnCocina", false, 2.0f, 0, 0, 1, 0},
        {"CellarGlass", "Walls", "vtnSotano", false, 2.0f, 0, 0, 0, 1},
        {"TooFar", "Enemy", "Ghoul", true, 6.5f, 0, 0, 0, 0},
    };
    const glm::vec3 eye(0.0f, 60.0f, 0.0f);
    dusk::Transform& camera = veldrift::CamController::Instance()->mCamera->transform();
    TouchActions& t = touch();
    // Enough shells for all the rows, so none of them depends on the shots before it.
    t.balas = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StateController& ghoul = creature();
        // The creature may still be down from the row before; cleared so that this shot can knock
        // it down afresh.
        ghoul.hasFiredOne = false;
        windows.kitchen = windows.cellar = 0;
        dusk::SceneObject* target = runtime().createObject(row.name, row.onCreature ? &ghoul.transform() : nullptr);
        target->setLayer(runtime().layers().byName(row.layer));
        target->setTag(row.tag);
        target->transform().setPosition(eye + glm::vec3(0.0f, 0.0f, row.distance));
        target->addComponent<dusk::BoxCollider>()->size = glm::vec3(0.5f);
        auto* bunny = target->addComponent<BunnyTarget>();

        // The identity rotation (glm takes w first) looks along +z, the axis on which the target
        // was placed. No frame runs between here and the shot, so nothing moves the camera away.
        camera.setPositionAndRotation(eye, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Without a frame in between, the physics system has to be given the new positions by hand
        // before the ray is cast.
        runtime().service<dusk::PhysicsSystem>()->syncTransforms();
        const bool wasDown = ghoul.hasFiredOne;
        // The rows are only one frame apart, so the shooting flag of the last shot is cleared by
        // hand and not waited out.
        t.isShooting = false;
        t.Disparo();
        EXPECT_EQ(ghoul.hasFiredOne && !wasDown ? 1 : 0, row.creatureDown);
        EXPECT_EQ(bunny->killed, row.bunny);
        EXPECT_EQ(windows.kitchen, row.kitchen);
        EXPECT_EQ(windows.cellar, row.cellar);
        // Each shot is recorded, even a miss: the target at 6.5 units lies beyond the range and
        // leaves the name empty.
        EXPECT_EQ(played.named("shot").back().at("hit"), row.distance <= TouchActions::kShotRange ? row.name : "");
        // Stops the creature's pending revival, which could otherwise fall into a later row.
        ghoul.stopRoutine("Revivir");
        runtime().destroy(target);
        // Most targets share the same spot, so the frame lets the destroyed one go before the next
        // is placed there.
        seconds(1.0f / 60.0f);
    }
}

// Every action button of the HUD on a phone-shaped screen with a notch:
// inside the safe area whichever side the notch is on, and at least 9 mm
// wide on a 160 dpi screen (57 canvas units, which are pixels there).
TEST_F(KitTest, TheActionButtonsStayInsideTheSafeAreaAndAreLargeEnoughToTouch) {
    auto* ui = runtime().service<dusk::ui::UiEventSystem>();
    dusk::SceneObject* buttons = runtime().find("/InGameHud/Safe/Buttons");
    ASSERT_NE(buttons, nullptr);
    std::vector<dusk::ui::RectTransform*> rects;
    for (int i = 0; i < buttons->transform().childCount(); ++i) {
        dusk::SceneObject& disc = buttons->transform().child(i)->object();
        // Some discs are hidden by the state of the game, such as shoot and reload; all are shown
        // so that each is laid out and measured.
        disc.setActive(true);
        rects.push_back(disc.transform().child(0)->object().getComponent<dusk::ui::RectTransform>());
    }
    ASSERT_EQ(rects.size(), 10u);
    // 9 / 25.4 is 0.354 inch, which at 160 dots per inch makes about 56.7.
    const float minimum = 9.0f / 25.4f * 160.0f;
    // Paired by index with the screens below: no notch, then a notch on the left, then the same
    // one on the right.
    const dusk::ui::SafeInsets notches[] = {{}, {132.0f, 0.0f, 0.0f, 63.0f}, {0.0f, 0.0f, 132.0f, 63.0f}};
    const glm::vec2 screens[] = {{1280.0f, 720.0f}, {2400.0f, 1080.0f}, {2400.0f, 1080.0f}};
    for (int s = 0; s < 3; ++s) {
        ui->setScreen(screens[s], notches[s]);
        seconds(1.0f / 60.0f);
        ui->layout();  // as the frame's drawing lays it out, after the panel followed the notch
        const dusk::ui::PixelRect safe = ui->screen().safeArea();
        // The safe area is measured up from the bottom, the button rectangles down from the top.
        // With 1080 high and 63 kept at the bottom, safe.y is 63, the height 1017 and the top 0.
        const float top = screens[s].y - safe.y - safe.height;  // the safe area in pixels, y down
        for (dusk::ui::RectTransform* rect : rects) {
            SCOPED_TRACE(rect->object().name() + " on screen " + std::to_string(s));
            const dusk::Rect& r = rect->screenRect();
            EXPECT_GE(r.x, safe.x);
            EXPECT_LE(r.x + r.width, safe.x + safe.width + 0.01f);
            EXPECT_GE(r.y, top - 0.01f);
            EXPECT_LE(r.y + r.height, top + safe.height + 0.01f);
            EXPECT_GE(rect->size().x * rect->worldScale().x, minimum) << "canvas units";
            EXPECT_GE(r.width, minimum) << "pixels";
            EXPECT_NE(rect->getComponent<dusk::ui::Selectable>(), nullptr);
        }
    }
    // The panel followed the notch to the other side in one frame.
    const safezone& zone = *runtime().find("/InGameHud/Safe")->getComponent<safezone>();
    EXPECT_EQ(zone.safeArea.x, 0.0f);
    // The last screen keeps 132 pixels on the right, so the panel ends at 2268 / 2400 = 0.945 of
    // the width.
    EXPECT_FLOAT_EQ(zone.rectTransform->anchorMax.x, (2400.0f - 132.0f) / 2400.0f);
}

// An arrow of the pad: a finger down on it holds the arrow, lifting it lets
// go; a confirm from the keyboard does nothing. A second pad removes itself.
TEST_F(KitTest, AnArrowButtonHoldsItsArrowWhileTheFingerIsDown) {
    dusk::SceneObject* pad = runtime().createObject("Pad");
    auto* canvas = pad->addComponent<dusk::ui::Canvas>();
    // A high order, so that the finger meets this pad before canvases with a lower one.
    canvas->sortingOrder = 50;
    auto& controls = *pad->addComponent<MyTouchControls>();
    dusk::SceneObject* left = runtime().createObject("Left", &pad->transform());
    auto* rect = left->addComponent<dusk::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->anchoredPosition = {200.0f, 200.0f};
    rect->sizeDelta = {80.0f, 80.0f};
    left->addComponent<dusk::ui::Image>();
    auto* arrow = left->addComponent<MyVirtualButton>();
    arrow->OnPressEvent.addListener([&] { controls.leftArrowDown(); });
    arrow->OnReleaseEvent.addListener([&] { controls.leftArrowUp(); });
    // One frame lays the arrow out, so that its screen centre below is a real position.
    seconds(1.0f / 60.0f);

    auto* ui = runtime().service<dusk::ui::UiEventSystem>();
    const glm::vec2 at = rect->screenCentre();
    // The same pointer id must be used for Down and Up, as that is what makes them one finger.
    ui->feedPointer(3, at, dusk::ui::PointerPhase::Down);
    seconds(1.0f / 60.0f);
    EXPECT_EQ(controls.Horizontal(), -1.0f);
    ui->feedPointer(3, at, dusk::ui::PointerPhase::Up);
    seconds(1.0f / 60.0f);
    EXPECT_EQ(controls.Horizontal(), 0.0f);
    arrow->onSubmit();
    EXPECT_EQ(controls.Horizontal(), 0.0f);

    dusk::SceneObject* second = runtime().createObject("SecondPad");
    second->addComponent<MyTouchControls>();
    // The second pad needs a frame to remove itself; the first must remain the instance.
    seconds(1.0f / 60.0f);
    EXPECT_EQ(runtime().find("/SecondPad"), nullptr);
    EXPECT_EQ(MyTouchControls::Instance(), &controls);
}

} // namespace
