/*
 * Tests the menu's buttons, toggles and tabs through the same routes a player uses: taps by
 * element path, key presses and submits of the event system. Each fixture builds its widgets on a
 * canvas named "Menu", adds listeners that append to a string, and runs a frame so the widgets are
 * ready. The string then shows both which events fired and in what order, while the recording
 * audio backend shows which sounds were asked for. Input is followed by a frame before the results
 * are read.
 */
#include "MenuTestBase.h"

#include "platform/input/KeyCode.h"
#include "ui/MenuTab.h"
#include "ui/MenuToggle.h"
#include "ui/VelMenuButton.h"
#include "ui/VelTextButton.h"

#include <string>

namespace veldrift::test {
namespace {

// Colours are compared with EXPECT_EQ, so they must match the widgets' own values exactly, not
// just closely.
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// A column of three text buttons A, B, C on the canvas "Menu".
class MenuButtonTest : public MenuTest {
protected:
    // The centres are at y 100, 0 and -100, and each button is 60 high, which leaves gaps of 40 so
    // that a tap meets one button only.
    MenuButtonTest() {
        dusk::SceneObject* c = canvasObject("Menu");
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            dusk::SceneObject* b = placed(c->transform(), names[i], {0.0f, 100.0f - 100.0f * i});
            b->addComponent<dusk::ui::Image>();
            text(b->transform(), "Label")->setText(names[i]);
            auto* button = b->addComponent<VelTextButton>();
            // The name is captured by value because the listener outlives this loop; pressing C
            // and then B leaves "CB".
            button->OnClickEvent.addListener([this, n = std::string(names[i])] { clicks += n; });
            buttons[i] = button;
        }
        frame();
    }
    static glm::vec4 imageColour(const VelMenuButton& b) { return b.getComponent<dusk::ui::Image>()->tint; }

    VelTextButton* buttons[3] = {};
    std::string clicks;
};

// The fixture sets none of these, so they are the values the button has by itself after its first
// frame.
TEST_F(MenuButtonTest, TakesTheDefaultSounds) {
    EXPECT_EQ(buttons[0]->buttonSelect, "defaultMenuSelect");
    EXPECT_EQ(buttons[0]->buttonClick, "defaultMenuClick");
    EXPECT_EQ(buttons[0]->transition, dusk::ui::SelectableTransition::None) << "the button colours its image itself";
}

// The pointer entering and the press selecting both ask for the highlight, yet the select sound is
// played once, because the button is already lit the second time.
TEST_F(MenuButtonTest, ATapHighlightsThenClicksWithTheirSounds) {
    ASSERT_TRUE(driver.tap("/Menu/B"));
    frame();
    EXPECT_EQ(clicks, "B");
    EXPECT_EQ(played("defaultMenuSelect"), 1u) << "one select sound for the enter and the press's selection";
    EXPECT_EQ(played("defaultMenuClick"), 1u);
    EXPECT_EQ(buttons[1]->label()->tint, kWhite) << "the finger left on release, so the label is back at rest";
}

// Mixes both ways of lighting a button: two are forced and the third is selected. Each takes the
// light from its siblings at once, so the checks need no frame.
TEST_F(MenuButtonTest, OnlyOneSiblingIsLitAndTheLabelFollowsTheImage) {
    buttons[0]->ForceHighlight();
    buttons[1]->ForceHighlight();
    buttons[2]->executeSelect();
    EXPECT_FALSE(buttons[0]->isHighlighted());
    EXPECT_FALSE(buttons[1]->isHighlighted());
    EXPECT_TRUE(buttons[2]->isHighlighted());
    EXPECT_EQ(imageColour(*buttons[2]), kYellow);
    EXPECT_EQ(buttons[2]->label()->tint, kYellow);
    EXPECT_EQ(imageColour(*buttons[0]), kWhite);
}

TEST_F(MenuButtonTest, ReleaseAfterLeavingTheButtonDoesNothing) {
    ASSERT_TRUE(driver.press("/Menu/A", 0));
    frame();
    EXPECT_TRUE(buttons[0]->isHighlighted());
    // From A's centre to C's lower edge is 230 units, so a move of 400 clears the whole column.
    driver.moveBy(0, {0.0f, -400.0f}); // off every button
    frame();
    driver.release(0);
    frame();
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(played("defaultMenuClick"), 0u);
}

TEST_F(MenuButtonTest, DisabledButtonIgnoresThePointerAndIsGrey) {
    buttons[1]->disableButton();
    EXPECT_EQ(imageColour(*buttons[1]), kGrey);
    // The tap itself succeeds because the driver still finds the element; it is the button that
    // ignores it, with no click and no sound.
    ASSERT_TRUE(driver.tap("/Menu/B"));
    frame();
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(played("defaultMenuSelect"), 0u);
    EXPECT_EQ(played("defaultMenuClick"), 0u);
    // Enabling it again restores the resting white immediately.
    buttons[1]->setButtonInteractionState(true);
    EXPECT_EQ(imageColour(*buttons[1]), kWhite);
}

// With nothing selected, the first Down lights A instead of skipping to B; two more reach C. Each
// key() call presses and releases with a frame after each, so every call counts as a separate
// press.
TEST_F(MenuButtonTest, ArrowKeysMoveTheHighlightAndEnterClicks) {
    key(dusk::KeyCode::Down); // the first move picks the top button
    EXPECT_TRUE(buttons[0]->isHighlighted());
    key(dusk::KeyCode::Down);
    key(dusk::KeyCode::Down);
    EXPECT_FALSE(buttons[0]->isHighlighted());
    EXPECT_TRUE(buttons[2]->isHighlighted());
    key(dusk::KeyCode::Return);
    EXPECT_EQ(clicks, "C");
    // The pad and the touch layer submit through the event system the same way.
    key(dusk::KeyCode::Up);
    // Up has moved from C to B, so this submit appends B to the string.
    ui.submit();
    frame();
    EXPECT_EQ(clicks, "CB");
}

TEST_F(MenuButtonTest, SilentButtonsPlayNothing) {
    for (VelTextButton* b : buttons) b->playSounds = false;
    ASSERT_TRUE(driver.tap("/Menu/A"));
    frame();
    EXPECT_EQ(clicks, "A");
    // Counts plays of every sound, so it covers the select sound as well as the click.
    EXPECT_EQ(backend.plays().size(), 0u);
}

class MenuToggleTest : public MenuTest {
protected:
    // The icon child exists before MenuToggle is added, since the toggle looks for it by name and
    // reports it when it is absent. Pictures and listeners are set before the first frame.
    MenuToggleTest() {
        dusk::SceneObject* c = canvasObject("Menu");
        dusk::SceneObject* t = placed(c->transform(), "Smooth", {0, 0});
        t->addComponent<dusk::ui::Image>();
        icon = image(t->transform(), "ToggleIcon");
        toggle = t->addComponent<MenuToggle>();
        toggle->toggleOnImage = dusk::ui::Picture::Check;
        toggle->toggleOffImage = dusk::ui::Picture::Cross;
        toggle->ToggleOnEvent.addListener([this] { events += "on "; });
        toggle->ToggleOffEvent.addListener([this] { events += "off "; });
        frame();
    }
    MenuToggle* toggle = nullptr;
    dusk::ui::Image* icon = nullptr;
    std::string events;
};

// The first tap turns it on, so the toggle starts off. Each change fires its own event, and the
// picture changes with the state.
TEST_F(MenuToggleTest, TwoClicksFireOnThenOffAndEndWithTheOffPicture) {
    ASSERT_TRUE(driver.tap("/Menu/Smooth"));
    frame();
    EXPECT_TRUE(toggle->isToggledOn());
    EXPECT_EQ(icon->picture, dusk::ui::Picture::Check);
    ASSERT_TRUE(driver.tap("/Menu/Smooth"));
    frame();
    EXPECT_EQ(events, "on off ");
    EXPECT_FALSE(toggle->isToggledOn());
    EXPECT_EQ(icon->picture, dusk::ui::Picture::Cross);
}

// Code can bring the toggle in line with a stored value without setting off the listeners; state
// and picture change at once, without a frame.
TEST_F(MenuToggleTest, ForcingTheStateFiresNoEvent) {
    toggle->ForceToggleState(true);
    EXPECT_TRUE(toggle->isToggledOn());
    EXPECT_EQ(icon->picture, dusk::ui::Picture::Check);
    EXPECT_EQ(events, "");
}

// Both messages are already in the log when addComponent returns, so the lookup does not wait for
// a frame.
TEST_F(MenuToggleTest, MissingIconIsReported) {
    dusk::SceneObject* bare = placed(runtime.find("/Menu")->transform(), "Bare", {0, 200});
    bare->addComponent<MenuToggle>();
    EXPECT_TRUE(log.contains("Missing 'ToggleIcon'"));
    EXPECT_TRUE(log.contains("Missing Image child component")) << "no image on the toggle either";
}

class MenuTabTest : public MenuTest {
protected:
    // The tabs are 200 wide with centres at x -150 and 150, so they stand side by side with a gap
    // of 100.
    MenuTabTest() {
        dusk::SceneObject* c = canvasObject("Menu");
        const char* names[] = {"Options", "Bag"};
        for (int i = 0; i < 2; ++i) {
            dusk::SceneObject* t = placed(c->transform(), names[i], {-150.0f + 300.0f * i, 250.0f});
            t->addComponent<dusk::ui::Image>();
            labels[i] = text(t->transform(), "Label");
            tabs[i] = t->addComponent<MenuTab>();
            tabs[i]->OnClickEvent.addListener([this, n = std::string(names[i])] { opened += n; });
        }
        frame();
    }
    MenuTab* tabs[2] = {};
    dusk::ui::Text* labels[2] = {};
    std::string opened;
};

// Options is lit first so that the tap has something to put out. The result is "Bag" and not
// "OptionsBag", which also shows that ForceSelectTab fires no click.
TEST_F(MenuTabTest, APressOpensTheTabSilentlyAndLightsOnlyIt) {
    tabs[0]->ForceSelectTab();
    ASSERT_TRUE(driver.tap("/Menu/Bag"));
    frame();
    EXPECT_EQ(opened, "Bag");
    EXPECT_FALSE(tabs[0]->isHighlighted());
    EXPECT_EQ(labels[0]->tint, kWhite);
    EXPECT_EQ(backend.plays().size(), 0u) << "tabs play no sounds";
}

// The first Right only picks a tab to start from, as with the button column; the second makes sure
// the highlight is on Bag. Moving opens nothing, so the string holds one name after Return.
TEST_F(MenuTabTest, KeyboardMovesBetweenTabsAndEnterOpens) {
    key(dusk::KeyCode::Right);
    key(dusk::KeyCode::Right);
    EXPECT_TRUE(tabs[1]->isHighlighted());
    EXPECT_EQ(labels[1]->tint, kYellow);
    key(dusk::KeyCode::Return);
    EXPECT_EQ(opened, "Bag");
}

} // namespace
} // namespace veldrift::test
