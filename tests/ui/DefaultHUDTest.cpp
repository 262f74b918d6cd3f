/*
 * Drives the HUD through a data record the test owns and reads back what its label, reticle and
 * hints show. A test changes the record, runs one or more frames and compares, so nothing needs a
 * player or an interaction manager. The fixture builds the HUD's elements by hand with the names
 * the HUD looks up. A second fixture instead loads the game's own template and checks that the
 * same parts are there and linked.
 */
#include "HudTestBase.h"

#include "core/CoreComponents.h"
#include "core/KitComponents.h"
#include "interaction/BaseTouchActions.h"
#include "interaction/InteractionComponents.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "ui/DefaultHUD.h"

#include <fstream>

namespace veldrift::test {
namespace {

using I = BaseInteraccion;
using dusk::ui::Picture;

// The HUD drawing from a record the test owns.
struct FedHud : DefaultHUD {
    // Makes FedHud a registered component type derived from DefaultHUD, so that addComponent can
    // create it once the fixture has added it to the registry.
    DUSK_COMPONENT_OF(FedHud, DefaultHUD)
    static void describe(dusk::TypeBuilder<FedHud>&) {}
    // Stores the record's address, not a copy, so later changes to the record reach the HUD on the
    // next frame without another feed.
    void feed(const VelHUDData& d) { myHUDData = &d; }
};

// The touch buttons on the HUD's object, which the game does not have yet.
struct TouchActionsProbe : BaseTouchActions {
    void DoOpenMenu() override { ++menuOpenings; }
    void Sentados(bool) override {}
    int menuOpenings = 0;
};

class DefaultHUDTest : public HudTest {
protected:
    // The named children exist before the HUD is added, so it can find them. The hints are linked
    // and the record is fed before the first frame, which is the first to read them.
    DefaultHUDTest() {
        registry.add<FedHud>();
        dusk::SceneObject* root = runtime.createObject("HUD");
        root->addComponent<dusk::ui::Canvas>();
        dusk::Transform& t = root->transform();
        image(t, "Reticle");
        text(t, "InteractionTextLabel");
        text(t, "NotificationLabel")->setText("Day 2");
        hud = root->addComponent<FedHud>();
        hud->interactHint = dusk::Ref<UIHint>(hint(t, "InteractHint"));
        hud->dropitemHint = dusk::Ref<UIHint>(hint(t, "DropHint"));
        hud->unDockHint = dusk::Ref<UIHint>(hint(t, "UndockHint"));
        hud->feed(record);
        frame();
    }
    // A disabled label gives "<hidden>", so a test can tell it from one that is drawn with empty
    // text.
    std::string label() const { return hud->label()->enabled() ? hud->label()->text() : "<hidden>"; }
    std::string interact() const { return shown(*hud->interactHint); }
    std::string drop() const { return shown(*hud->dropitemHint); }
    std::string undock() const { return shown(*hud->unDockHint); }

    FedHud* hud = nullptr;
};

// The canvas is off at the start, yet the hints are still worked out: looking at something to
// activate gives "Use" after two frames.
TEST_F(DefaultHUDTest, StartsWithItsCanvasOffAndTheTextsLookedUp) {
    EXPECT_FALSE(hud->getComponent<dusk::ui::Canvas>()->enabled());
    EXPECT_EQ(VelHud::Instance(), hud);
    EXPECT_FALSE(log.contains("missing"));
    record.lookedAtType = I::ACTIVATE;
    frame(2);
    EXPECT_EQ(interact(), "Use");
}

// The probe sits on the HUD's own object. The count stays at 0 through the press and its frame and
// becomes 1 only after the release, so holding the key opens nothing.
TEST_F(DefaultHUDTest, TheBackKeyOpensTheMenuThroughTheTouchButtons) {
    auto* touch = hud->object().addComponent<TouchActionsProbe>();
    runtime.input().pressKey(dusk::KeyCode::Escape);
    frame();
    EXPECT_EQ(touch->menuOpenings, 0) << "on release, not on press";
    runtime.input().releaseKey(dusk::KeyCode::Escape);
    frame(2);
    EXPECT_EQ(touch->menuOpenings, 1);
}

// The rows run in order on one HUD, so hint state carries over from row to row. The PUT_BACK row
// with a held PICKUP expects "Drop" only because the row before it left that text there; moving or
// removing rows can change what later ones should expect.
TEST_F(DefaultHUDTest, LabelReticleAndHintsFollowTheRecord) {
    struct Case {
        I::eInteractionType held, looked;
        bool allowed; // the looked-at activatable works while holding
        const char* label;
        Picture reticle;
        const char* interact;
        const char* drop;
    };
    // The two ACTIVATE rows differ only in the allowed flag: with it the label is plain and the
    // hint says "Use", without it the label gains the full-hands line and the hint is empty.
    const Case cases[] = {
        {I::NULL_TYPE, I::PICKUP, false, "Candle", Picture::ReticleActive, "Take", ""},
        {I::NULL_TYPE, I::NULL_TYPE, false, "", Picture::Reticle, "", ""},
        {I::NULL_TYPE, I::STATIC, false, "Candle", Picture::ReticleActive, "", ""},
        {I::PICKUP, I::PICKUP, false, "Candle\nYour hands are full", Picture::ReticleUnavailable, "Drop", ""},
        {I::PICKUP, I::NULL_TYPE, false, "", Picture::Reticle, "", "Drop"},
        {I::PICKUP, I::PUT_BACK, false, "On the shelf", Picture::ReticleActive, "Put back", "Drop"}, // the drop hint keeps its text
        {I::PICKUP, I::ACTIVATE, true, "Candle", Picture::ReticleActive, "Use", ""},
        {I::PICKUP, I::ACTIVATE, false, "Candle\nYour hands are full", Picture::ReticleUnavailable, "", ""},
        {I::INVENTORY, I::PUT_BACK, false, "Put back On the shelf", Picture::ReticleActive, "Drop", ""}, // routing kept
        {I::INVENTORY, I::INVENTORY, false, "Old key", Picture::ReticleActive, "Drop", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " / " + c.interact);
        record.heldType = c.held;
        record.lookedAtType = c.looked;
        record.lookedAtActivateAllowedWhenHoldingObject = c.allowed;
        // All three strings are set for every row, so the label shows which one the HUD picked:
        // "Candle", "Old key" or "On the shelf".
        record.lookedAtInteractionString = "Candle";
        record.lookedAtInventoryItemName = "Old key";
        record.lookedAtPickupPutbackString = "On the shelf";
        frame(2); // a routing that changes after the hints applies from the second frame
        EXPECT_EQ(label(), c.label);
        EXPECT_EQ(hud->reticleImage()->picture, c.reticle);
        EXPECT_EQ(interact(), c.interact);
        EXPECT_EQ(drop(), c.drop);
    }
}

// Growth is gradual: after one frame the scale is above 0 but below 1.2, and after 30 more, half a
// second, it is within 0.001 of 1.2. With nothing in view it shrinks back to 0 in the same time.
TEST_F(DefaultHUDTest, TheLabelGrowsWhenSomethingIsInViewAndShrinksAway) {
    record.lookedAtType = I::PICKUP;
    record.lookedAtInteractionString = "Candle";
    frame();
    const float first = hud->label()->transform().localScale().x;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 1.2f);
    frame(30);
    EXPECT_NEAR(hud->label()->transform().localScale().x, 1.2f, 1e-3f);
    record.lookedAtType = I::NULL_TYPE;
    frame(30);
    EXPECT_NEAR(hud->label()->transform().localScale().x, 0.0f, 1e-3f);
}

TEST_F(DefaultHUDTest, TheUndockHintShowsOnlyWhileDockedAndEverythingHidesWhileSuspended) {
    record.lookedAtType = I::DOCK;
    record.lookedAtInteractionString = "Wardrobe";
    record.lookedAtDockHint = "Hide";
    frame(2);
    EXPECT_EQ(interact(), "Hide");
    EXPECT_EQ(undock(), ""); // not docked: the dock hint goes through the interact routing

    record.lookedAtType = I::NULL_TYPE;
    record.dockedRightNow = true;
    record.currentUndockHint = "Stand up";
    frame();
    EXPECT_EQ(undock(), "Stand up");

    // Examining an object hides the undock hint and the reticle even though the record still says
    // docked.
    record.examiningObject = true;
    frame();
    EXPECT_EQ(undock(), "");
    EXPECT_FALSE(hud->reticleImage()->enabled());
    // Cleared before the suspension so that the next checks depend on the suspended state alone.
    record.examiningObject = false;

    hud->InteractionStateChangeTo(InteractionManagerScript::SUSPENDED);
    frame();
    EXPECT_EQ(undock(), "");
    EXPECT_EQ(label(), "<hidden>");
    EXPECT_FALSE(hud->reticleImage()->enabled());
    // The docked flag and hint text were never reset, so returning to FREE brings the hint back
    // from the same record.
    hud->InteractionStateChangeTo(InteractionManagerScript::FREE);
    frame();
    EXPECT_EQ(undock(), "Stand up");
    EXPECT_TRUE(hud->reticleImage()->enabled());
}

// The switch silences the control hints only; the label still names the object.
TEST_F(DefaultHUDTest, SwitchedOffHintsStayEmptyAndAnUnknownHeldTypeIsAnError) {
    hud->controlHintUIEnabled = false;
    record.lookedAtType = I::PICKUP;
    record.lookedAtInteractionString = "Candle";
    frame(2);
    EXPECT_EQ(interact(), "");
    EXPECT_EQ(label(), "Candle");

    // DOCK is a valid type to look at but not one to hold, so the HUD reports it in the log rather
    // than drawing something.
    record.heldType = I::DOCK;
    frame();
    EXPECT_TRUE(log.contains("Player is holding object of type 'DOCK' which is not implemented."));
}

// After 60 frames, one second, the text is still there but its alpha is below 0.7. After 180 more
// the text is empty and alpha is back at 1, so the next notification does not start out
// transparent.
TEST_F(DefaultHUDTest, TheNotificationFadesOutAndIsCleared) {
    dusk::ui::Text* note = hud->transform().find("NotificationLabel")->object().getComponent<dusk::ui::Text>();
    frame(60);
    EXPECT_EQ(note->text(), "Day 2");
    EXPECT_LT(note->colour.a, 0.7f);
    frame(180);
    EXPECT_EQ(note->text(), "");
    EXPECT_FLOAT_EQ(note->colour.a, 1.0f);
}

// The game's own HUD, as its template builds it.
class GameHudTemplateTest : public HudTest {
protected:
    // The template uses components from more families than the base registers, and a scene can
    // only create types the registry knows. Types and layer names are therefore set up before the
    // test loads anything.
    GameHudTemplateTest() {
        registerCoreComponents(registry);
        registerKitComponents(registry);
        registerInteractionComponents(registry);
        dusk::registerPhysicsComponents(registry);
        dusk::registerRenderComponents(registry);
        runtime.layers().loadNames(std::filesystem::path(DUSK_CONTENT_DIR) / "physics" / "layers.json");
    }
};

TEST_F(GameHudTemplateTest, TheGamesHudHasEveryPartTheHudLooksFor) {
    const auto file = tempFolder() / "hud-scene.json";
    // The stream is a temporary that is destroyed at the end of this statement, which closes the
    // file before the loader opens it.
    std::ofstream(file) << R"({ "scene": "hudScene", "include": [ "templates/core.json" ],
                                "objects": [ { "template": "InGameHud" } ] })";
    auto op = runtime.sceneLoader().loadFile(file);
    ASSERT_TRUE(op->succeeded()) << op->error();
    runtime.frame(1.0f / 60.0f);
    // The cast gives null if no HUD registered itself or if it is of another type, and the ASSERT
    // then stops the test before it is used.
    auto* hud = dynamic_cast<DefaultHUD*>(VelHud::Instance());
    ASSERT_NE(hud, nullptr);
    // Loading can succeed while components log errors about parts they miss, so each logged line
    // is checked and a failing one is printed.
    for (const dusk::LogLine& line : log.lines()) EXPECT_NE(line.level, dusk::LogLevel::Error) << line.text;
    EXPECT_NE(hud->reticleImage(), nullptr);
    EXPECT_NE(hud->label(), nullptr);
    for (const UIHint* h : {hud->interactHint.get(), hud->dropitemHint.get(), hud->unDockHint.get()}) {
        ASSERT_NE(h, nullptr);
        // The hand-built fixture sets the icon itself; here both references have to come from the
        // template.
        EXPECT_TRUE(h->hintText && h->myIcons);
    }
    ASSERT_TRUE(hud->crouch);
    EXPECT_EQ(hud->crouch->object().name(), "Crouch"); // the player controller finds it by name
    EXPECT_NE(hud->transform().find("Safe/Buttons/FlashlightDisc/Flashlight"), nullptr);
    ASSERT_TRUE(hud->FillQuest);
    EXPECT_FALSE(hud->FillQuest->object().activeSelf()); // shown by the puzzles that fill it
    EXPECT_FALSE(hud->getComponent<dusk::ui::Canvas>()->enabled());
}

} // namespace
} // namespace veldrift::test
