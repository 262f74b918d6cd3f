#include "HudTestBase.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/ui/Canvas.h"
#include "ui/DefaultHUD.h"

namespace veldrift::test {
namespace {

using I = BaseInteraccion;
using dusk::ui::Picture;

// The HUD drawing from a record the test owns.
struct FedHud : DefaultHUD {
    DUSK_COMPONENT(FedHud)
    static void describe(dusk::TypeBuilder<FedHud>&) {}
    void feed(const VelHUDData& d) { myHUDData = &d; }
};

class DefaultHUDTest : public HudTest {
protected:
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
    std::string label() const { return hud->label()->enabled() ? hud->label()->text() : "<hidden>"; }
    std::string interact() const { return shown(*hud->interactHint); }
    std::string drop() const { return shown(*hud->dropitemHint); }
    std::string undock() const { return shown(*hud->unDockHint); }

    FedHud* hud = nullptr;
};

TEST_F(DefaultHUDTest, StartsWithItsCanvasOffAndTheTextsLookedUp) {
    EXPECT_FALSE(hud->getComponent<dusk::ui::Canvas>()->enabled());
    EXPECT_EQ(VelHud::Instance(), hud);
    EXPECT_FALSE(log.contains("missing"));
    record.lookedAtType = I::ACTIVATE;
    frame(2);
    EXPECT_EQ(interact(), "Use");
}

TEST_F(DefaultHUDTest, LabelReticleAndHintsFollowTheRecord) {
    struct Case {
        I::eInteractionType held, looked;
        bool allowed; // the looked-at activatable works while holding
        const char* label;
        Picture reticle;
        const char* interact;
        const char* drop;
    };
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

    record.examiningObject = true;
    frame();
    EXPECT_EQ(undock(), "");
    EXPECT_FALSE(hud->reticleImage()->enabled());
    record.examiningObject = false;

    hud->InteractionStateChangeTo(InteractionManagerScript::SUSPENDED);
    frame();
    EXPECT_EQ(undock(), "");
    EXPECT_EQ(label(), "<hidden>");
    EXPECT_FALSE(hud->reticleImage()->enabled());
    hud->InteractionStateChangeTo(InteractionManagerScript::FREE);
    frame();
    EXPECT_EQ(undock(), "Stand up");
    EXPECT_TRUE(hud->reticleImage()->enabled());
}

TEST_F(DefaultHUDTest, SwitchedOffHintsStayEmptyAndAnUnknownHeldTypeIsAnError) {
    hud->controlHintUIEnabled = false;
    record.lookedAtType = I::PICKUP;
    record.lookedAtInteractionString = "Candle";
    frame(2);
    EXPECT_EQ(interact(), "");
    EXPECT_EQ(label(), "Candle");

    record.heldType = I::DOCK;
    frame();
    EXPECT_TRUE(log.contains("Player is holding object of type 'DOCK' which is not implemented."));
}

TEST_F(DefaultHUDTest, TheNotificationFadesOutAndIsCleared) {
    dusk::ui::Text* note = hud->transform().find("NotificationLabel")->object().getComponent<dusk::ui::Text>();
    frame(60);
    EXPECT_EQ(note->text(), "Day 2");
    EXPECT_LT(note->colour.a, 0.7f);
    frame(180);
    EXPECT_EQ(note->text(), "");
    EXPECT_FLOAT_EQ(note->colour.a, 1.0f);
}

} // namespace
} // namespace veldrift::test
