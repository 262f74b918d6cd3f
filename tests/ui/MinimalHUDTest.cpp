/*
 * Checks which icon and reticle pictures a MinimalHUD shows for pairs of held and looked-at
 * interaction types. The fixture builds the images and hands the HUD a pointer to a shared record.
 * The test then edits that record and runs a frame before reading the images.
 */
#include "HudTestBase.h"

#include "ui/MinimalHUD.h"

namespace veldrift::test {
namespace {

using I = BaseInteraccion;
using dusk::ui::Picture;

struct FedMinimalHud : MinimalHUD {
    DUSK_COMPONENT_OF(FedMinimalHud, MinimalHUD)
    static void describe(dusk::TypeBuilder<FedMinimalHud>&) {}
    // Keeps only the address, so the record must outlive the HUD's use of it, and later edits need
    // no second feed.
    void feed(const VelHUDData& d) { myHUDData = &d; }
};

class MinimalHUDTest : public HudTest {
protected:
    MinimalHUDTest() {
        registry.add<FedMinimalHud>();
        dusk::SceneObject* root = runtime.createObject("HUD");
        image(root->transform(), "Reticle");
        image(root->transform(), "InteractionIcon")->picture = Picture::Circle;
        notification = image(root->transform(), "NotificationIcon");
        hud = root->addComponent<FedMinimalHud>();
        hud->feed(record);
        frame();
    }
    FedMinimalHud* hud = nullptr;
    dusk::ui::Image* notification = nullptr;
};

TEST_F(MinimalHUDTest, OneIconForWhatTheLookedAtObjectOffers) {
    EXPECT_FALSE(notification->object().activeSelf());
    struct Case {
        I::eInteractionType held, looked;
        bool iconShown;
        Picture icon, reticle;
    };
    // The held type matters too: a PICKUP gives Hand with NULL_TYPE held but Cross with INVENTORY
    // held. Rows share one HUD, so the fifth must also hide the icon the fourth left showing.
    const Case cases[] = {
        {I::NULL_TYPE, I::PICKUP, true, Picture::Hand, Picture::ReticleActive},
        {I::INVENTORY, I::PICKUP, true, Picture::Cross, Picture::ReticleActive},
        {I::NULL_TYPE, I::INVENTORY, true, Picture::Bag, Picture::ReticleActive},
        {I::PICKUP, I::ACTIVATE, true, Picture::Cross, Picture::ReticleActive},
        {I::NULL_TYPE, I::NULL_TYPE, false, Picture::Circle, Picture::Reticle},
        {I::NULL_TYPE, I::PUT_BACK, false, Picture::Circle, Picture::Reticle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        record.heldType = c.held;
        record.lookedAtType = c.looked;
        frame();
        EXPECT_EQ(hud->icon()->enabled(), c.iconShown);
        // A hidden icon's picture is not compared.
        if (c.iconShown) {
            EXPECT_EQ(hud->icon()->picture, c.icon);
        }
        EXPECT_EQ(hud->reticleImage()->picture, c.reticle);
    }
    record.dockTransitionHappeningRightNow = true;
    record.lookedAtType = I::NULL_TYPE;
    frame();
    // The loop compared only the reticle's picture; during a dock transition the image itself must
    // be disabled.
    EXPECT_FALSE(hud->reticleImage()->enabled());
    EXPECT_FALSE(hud->icon()->enabled());
}

} // namespace
} // namespace veldrift::test
