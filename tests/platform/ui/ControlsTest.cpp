/*
 * Drives a slider, a toggle and a dropdown with simulated touches and keys on the fixture's menu.
 * Each test adds a listener that collects the reported values, then compares that list with the
 * control's state and with what its child graphics show. Input is followed by frame() before
 * results are read, since the events are handled there. Counting the reports matters as much as
 * their values: silent setters and the release of a drag must add none.
 */
#include "UiTestBase.h"

#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace dusk::ui::test {
namespace {

class ControlsTest : public UiTest {
protected:
    ControlsTest() {
        fixture::buildMenu(runtime, 10); // controls 0-4 buttons, 5-6 toggles, 7-8 sliders, 9 a dropdown
        frame();
    }
    template <class T>
    T* control(int i) {
        // Control i must exist and carry a T; the table in the constructor says which index has
        // which type.
        return runtime.find("/Menu/Panel/Control" + std::to_string(i))->getComponent<T>();
    }
};

TEST_F(ControlsTest, ASliderFollowsTheFingerAndTellsEachChange) {
    auto* slider = control<Slider>(7);
    std::vector<float> told;
    slider->onValueChanged.addListener([&](float v) { told.push_back(v); });

    // The handle moves along the track: press at its left end, drag to three quarters.
    const auto track = runtime.find("/Menu/Panel/Control7/Track")->getComponent<RectTransform>()->screenRect();
    ASSERT_TRUE(driver.press("/Menu/Panel/Control7/Track", 0, {0.0f, 0.5f}));
    frame();
    EXPECT_NEAR(slider->value(), 0.0f, 1e-4f);
    // The move is in screen pixels, so three quarters of the track's width from its left end means
    // a value of 0.75.
    driver.moveBy(0, {track.width * 0.75f, 0.0f});
    frame();
    driver.release(0);
    frame();
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    // One report for the press that sets 0 and one for the drag to 0.75; letting go changes
    // nothing and reports nothing.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NEAR(told.back(), 0.75f, 1e-3f);
    // The fill ends and the handle sits at the value.
    const auto* fill = runtime.find("/Menu/Panel/Control7/Track/Fill")->getComponent<RectTransform>();
    EXPECT_NEAR(fill->anchorMax.x, 0.75f, 1e-3f);
    const auto* handle = runtime.find("/Menu/Panel/Control7/Track/Handle")->getComponent<RectTransform>();
    EXPECT_NEAR(handle->anchorMin.x, 0.75f, 1e-3f);

    // Whole numbers round; values outside the range clamp; the arrows step.
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->setValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
    slider->setValue(42.0f);
    EXPECT_EQ(slider->value(), 10.0f);
    // Arrow keys go to the selected control, so the slider must be selected first. One press moves
    // a whole-number slider by 1, from 10 to 9.
    slider->select();
    runtime.input().pressKey(KeyCode::Left);
    frame();
    runtime.input().releaseKey(KeyCode::Left);
    EXPECT_EQ(slider->value(), 9.0f);
    const std::size_t before = told.size();
    slider->setValueWithoutNotify(5.0f);
    EXPECT_EQ(told.size(), before);
}

TEST_F(ControlsTest, AToggleFlipsOnTapAndShowsItsCheck) {
    auto* toggle = control<Toggle>(5); // starts off (odd index)
    std::vector<bool> told;
    toggle->onValueChanged.addListener([&](bool on) { told.push_back(on); });
    auto* check = runtime.find("/Menu/Panel/Control5/Box/Check")->getComponent<Graphic>();
    EXPECT_FALSE(check->enabled());

    driver.tap("/Menu/Panel/Control5");
    frame();
    // The label is a child without a toggle role of its own here: a tap on it must still flip the
    // toggle, which gives the middle false in the list.
    driver.tap("/Menu/Panel/Control5/Label");
    frame();
    driver.tap("/Menu/Panel/Control5");
    frame();
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());

    // The silent setter skips the listeners, so the list stays at three, yet the check graphic
    // must still follow.
    toggle->setIsOnWithoutNotify(false);
    EXPECT_EQ(told.size(), 3u);
    EXPECT_FALSE(check->enabled());
    toggle->interactable = false;
    driver.tap("/Menu/Panel/Control5");
    frame();
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(ControlsTest, ADropdownOpensAListAndTakesAChoice) {
    auto* dropdown = control<Dropdown>(9);
    std::vector<int> told;
    dropdown->onValueChanged.addListener([&](int v) { told.push_back(v); });
    EXPECT_EQ(driver.label("/Menu/Panel/Control9"), "Normal");

    driver.tap("/Menu/Panel/Control9");
    frame();
    ASSERT_TRUE(dropdown->isExpanded());
    // The open list is a separate object directly under the menu canvas, not a child of the
    // dropdown, hence the different path.
    EXPECT_EQ(driver.label("/Menu/DropdownList/Items/Item3"), "Nightmare");
    driver.tap("/Menu/DropdownList/Items/Item3");
    frame();
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 3);
    EXPECT_EQ(told, std::vector<int>{3});
    EXPECT_EQ(driver.label("/Menu/Panel/Control9"), "Nightmare");
    // Closing removes the list object itself, so its path no longer resolves.
    EXPECT_EQ(runtime.find("/Menu/DropdownList"), nullptr);

    // A tap outside the list closes it without a change.
    driver.tap("/Menu/Panel/Control9");
    frame();
    ASSERT_TRUE(dropdown->isExpanded());
    // The DropdownList object reaches beyond its items. A point at 1 percent of its width and
    // height hits the object but none of the choices.
    driver.tap("/Menu/DropdownList", 0, {0.01f, 0.01f});
    frame();
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(told.size(), 1u);
}

} // namespace
} // namespace dusk::ui::test
