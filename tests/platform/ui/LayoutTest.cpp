/*
 * Checks where anchored elements land in screen pixels for different screen sizes, insets and
 * scales. The fixture builds one small tree, and each test changes the screen or a transform,
 * calls layout() and reads the rectangles back. Anchors, offsets and sizes are in canvas units
 * with y up, while the results are pixels with y down, so expected values are multiplied by the
 * canvas scale and flipped. Safe area insets are the exception: they are already pixels.
 */
#include "UiTestBase.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace dusk::ui::test {
namespace {

using fixture::element;

struct Expect {
    const char* path;
    Rect rect; // screen pixels, y down
};

// The path must name an element with a RectTransform. The label and path are printed on failure,
// since many cases share this check.
void expectRect(Runtime& runtime, const Expect& e, const std::string& where) {
    const auto* r = runtime.find(e.path)->getComponent<RectTransform>();
    const Rect& got = r->screenRect();
    EXPECT_NEAR(got.x, e.rect.x, 0.01f) << where << " " << e.path;
    EXPECT_NEAR(got.y, e.rect.y, 0.01f) << where << " " << e.path;
    EXPECT_NEAR(got.width, e.rect.width, 0.01f) << where << " " << e.path;
    EXPECT_NEAR(got.height, e.rect.height, 0.01f) << where << " " << e.path;
}

class LayoutTest : public UiTest {
protected:
    LayoutTest() {
        SceneObject* c = fixture::canvas(runtime, "C", 0);
        Transform& root = c->transform();
        // Pinned to the top-right corner, 20 units in.
        element(runtime, &root, "Corner", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50});
        // Stretched over the whole canvas less 10 units on each side.
        SceneObject* panel = element(runtime, &root, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Offsets are measured from the stretched anchors, so the upper pair is negative to move
        // inwards.
        panel->getComponent<RectTransform>()->setOffsets({10, 10}, {-10, -10});
        // Its left half, then a child pinned to the bottom-left of that half.
        SceneObject* half = element(runtime, &panel->transform(), "Half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        element(runtime, &half->transform(), "Dot", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10});
        // A bottom-left button that keeps clear of the notch and the home bar.
        SceneObject* safe = element(runtime, &root, "SafeButton", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {80, 40});
        safe->getComponent<RectTransform>()->followSafeArea = true;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenSizeAndTheSafeArea) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        SafeInsets insets;
        float scale; // the canvas scale for the 1280 x 720 reference, half width and half height
        std::vector<Expect> expect;
    };
    // 2400 x 1080 landscape phone: scale = 2^((log2(1.875) + log2(1.5)) / 2) = sqrt(2.8125).
    const float phone = std::sqrt(2.8125f);
    // Corner on the reference screen: 1280 - 20 - 100 = 1160 across and 20 down. Dot is 10 + 5 =
    // 15 from the left, and its top is 720 - 10 - 5 - 10 = 695. On the phone the button starts at
    // the unscaled inset of 90, and its top is the height less the inset of 40 and its own scaled
    // 40.
    const Case cases[] = {
        {"reference", {1280, 720}, {}, 1.0f,
         {{"/C/Corner", {1160, 20, 100, 50}},
          {"/C/Panel", {10, 10, 1260, 700}},
          {"/C/Panel/Half", {10, 10, 630, 700}},
          {"/C/Panel/Half/Dot", {15, 695, 10, 10}},
          {"/C/SafeButton", {0, 680, 80, 40}}}},
        {"phone with a notch on the left", {2400, 1080}, {90, 0, 0, 40}, phone,
         {{"/C/Corner", {2400 - 120 * phone, 20 * phone, 100 * phone, 50 * phone}},
          {"/C/Panel", {10 * phone, 10 * phone, 2400 - 20 * phone, 1080 - 20 * phone}},
          {"/C/Panel/Half/Dot", {15 * phone, 1080 - 25 * phone, 10 * phone, 10 * phone}},
          {"/C/SafeButton", {90, 1080 - 40 - 40 * phone, 80 * phone, 40 * phone}}}},
    };
    // The same tree is laid out again for each screen, so a value kept from the last size would
    // show up here.
    for (const Case& c : cases) {
        ui.setScreen(c.screen, c.insets);
        ui.layout();
        auto* canvas = runtime.find("/C")->getComponent<Canvas>();
        EXPECT_NEAR(canvas->scale(), c.scale, 1e-4f) << c.name;
        for (const Expect& e : c.expect) expectRect(runtime, e, c.name);
    }
}

TEST_F(LayoutTest, ScaleShrinksAnElementAndItsChildrenTowardItsPivot) {
    SceneObject* corner = runtime.find("/C/Corner");
    // Stretched over its parent with no margins, the child must share the parent's rectangle at
    // each scale.
    element(runtime, &corner->transform(), "Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    corner->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    ui.layout();
    // The pivot (top-right corner) stays; the rest halves toward it.
    expectRect(runtime, {"/C/Corner", {1210, 20, 50, 25}}, "half scale");
    expectRect(runtime, {"/C/Corner/Inner", {1210, 20, 50, 25}}, "half scale");
    corner->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    ui.layout();
    // The point is one pixel inside the corner to which the element has collapsed, so a zero-sized
    // rectangle must not take hits even there.
    EXPECT_FALSE(runtime.find("/C/Corner")->getComponent<RectTransform>()->screenRect().contains({1259, 21}));
}

TEST_F(LayoutTest, ScreenPointsConvertToCanvasUnitsAndBack) {
    // Twice the reference in both directions, so the scale is exactly 2.
    ui.setScreen({2560, 1440});
    ui.layout();
    auto* canvas = runtime.find("/C")->getComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->scale(), 2.0f);
    EXPECT_EQ(canvas->screenToCanvas({0, 1440}), glm::vec2(0, 0)) << "bottom-left is the canvas origin";
    EXPECT_EQ(canvas->screenToCanvas({2560, 0}), glm::vec2(1280, 720));
    // Across 100 * 2 = 200; down 1440 - 50 * 2 = 1340.
    EXPECT_EQ(canvas->canvasToScreen({100, 50}), glm::vec2(200, 1340));
    const auto* half = runtime.find("/C/Panel/Half")->getComponent<RectTransform>();
    // Half starts at (10, 10) and measures 630 x 700 units. The point is 315 and 175 units in,
    // which gives 0.5 and 0.25, with y counted from the bottom.
    const glm::vec2 n = half->screenToNormalized(canvas->canvasToScreen({10 + 315, 10 + 175}));
    EXPECT_NEAR(n.x, 0.5f, 1e-4f);
    EXPECT_NEAR(n.y, 0.25f, 1e-4f);
}

TEST_F(LayoutTest, InsetsLargerThanTheScreenAreClamped) {
    UiScreen screen;
    // Opposite insets add up to more than the screen in both directions, so plain subtraction
    // would give a negative size.
    screen.set({800, 600}, {500, 400, 500, 400});
    const PixelRect safe = screen.safeArea();
    EXPECT_GE(safe.width, 0.0f);
    EXPECT_GE(safe.height, 0.0f);
    EXPECT_LE(safe.x + safe.width, 800.0f);
    EXPECT_LE(safe.y + safe.height, 600.0f);
}

} // namespace
} // namespace dusk::ui::test
