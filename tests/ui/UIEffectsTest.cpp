/*
 * Checks how UIEffects drives a CanvasGroup's alpha and its input flags. The fixture puts both
 * components on one panel and runs a frame, so each test starts from a settled state. Tests then
 * start a fade and step frames, since alpha moves with frame time.
 */
#include "HudTestBase.h"

#include "platform/ui/CanvasGroup.h"
#include "ui/UIEffects.h"

namespace veldrift::test {
namespace {

class UIEffectsTest : public HudTest {
protected:
    UIEffectsTest() {
        dusk::SceneObject* panel = element(runtime.createObject("Canvas")->transform(), "FadeBackBlack");
        group = panel->addComponent<dusk::ui::CanvasGroup>();
        effects = panel->addComponent<UIEffects>();
        effects->desactiva = true;
        frame();
    }
    dusk::ui::CanvasGroup* group = nullptr;
    UIEffects* effects = nullptr;
};

TEST_F(UIEffectsTest, AFadeInReachesFullOpacityInHalfASecond) {
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f); // starts hidden
    EXPECT_FALSE(group->blocksPointers);
    effects->DoFadeIn();
    EXPECT_TRUE(group->blocksPointers);
    // Half the alpha after 15 frames implies about 30 for the whole fade, or roughly 0.033 per
    // frame, so the 0.04 tolerance allows about one frame of slip.
    frame(15);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.04f);
    frame(16);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable);
}

TEST_F(UIEffectsTest, ANewFadeStopsTheRunningOneAndStartsFromItsOwnAlpha) {
    effects->DoFadeIn();
    frame(10);
    effects->DoFadeOut();
    // Read before another frame runs: the alpha jumps from about 0.33 to the fade-out's own start.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(group->blocksPointers);
    frame(31);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable);

    effects->DoCustomFade(1.0f, 1.0f, 0.1f, false); // holds the screen black
    frame(10);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    effects->DoCustomFade(0.2f, 0.6f, 0.0f, false);
    EXPECT_FLOAT_EQ(group->alpha(), 0.6f); // no time: the end alpha at once
}

} // namespace
} // namespace veldrift::test
