/*
 * Exercises the on-screen keyboard through its service, its panel in the scene and typed text from
 * outside. Tapped keys and fed text go into one session text, which the panel's field mirrors. A
 * session begins with open() and ends with a status that tells how it was left, while the text
 * stays readable afterwards. The tests run a frame between a tap and the next lookup so the panel
 * is up to date.
 */
#include "UiTestBase.h"

#include "platform/ui/ScreenKeyboard.h"

namespace dusk::ui::test {
namespace {

class KeyboardTest : public UiTest {
protected:
    // The runtime must already hold a ScreenKeyboard service, because the pointer is dereferenced
    // directly.
    ScreenKeyboard& keyboard() { return *runtime.service<ScreenKeyboard>(); }
    bool tapKey(const std::string& row, const std::string& key) {
        return driver.tap("/ScreenKeyboard/Panel/Keys/" + row + "/" + key);
    }
};

TEST_F(KeyboardTest, KeysOnThePanelTypeAndOkFinishes) {
    keyboard().open("", {.secure = false, .alert = true});
    frame();
    ASSERT_NE(runtime.find("/ScreenKeyboard"), nullptr) << "the panel shows with the keyboard";
    for (const char* k : {"Key_4", "Key_2"}) ASSERT_TRUE(tapKey("Row0", k));
    frame();
    ASSERT_TRUE(tapKey("Row2", "Key_a"));
    frame();
    // The text is "42a" by now; this removes the a, and the 7 fed below makes it "427".
    ASSERT_TRUE(tapKey("Row3", "Backspace"));
    frame();
    ui.feedText("7"); // a physical key
    frame();
    EXPECT_EQ(keyboard().status(), KeyboardStatus::Visible);
    EXPECT_EQ(keyboard().text(), "427");
    // Only the first three characters are compared, so the field may show something after the
    // text.
    EXPECT_EQ(driver.label("/ScreenKeyboard/Panel/Field").substr(0, 3), "427");

    ASSERT_TRUE(tapKey("Row4", "Done"));
    frame();
    EXPECT_EQ(keyboard().status(), KeyboardStatus::Done);
    EXPECT_EQ(keyboard().text(), "427");
    // The panel's removal is checked one frame after the status has changed.
    frame();
    EXPECT_EQ(runtime.find("/ScreenKeyboard"), nullptr) << "the panel goes with the keyboard";
    ui.feedText("9");
    EXPECT_EQ(keyboard().text(), "427") << "a closed keyboard takes no typing";
}

TEST_F(KeyboardTest, EveryWayOutKeepsTheTypedText) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the runtime and the
        // event system are passed in.
        void (*leave)(Runtime&, UiEventSystem&);
        KeyboardStatus status;
    };
    const Case cases[] = {
        {"escape key", [](Runtime& rt, UiEventSystem&) { rt.input().pressKey(KeyCode::Escape); },
         KeyboardStatus::Canceled},
        {"enter key", [](Runtime& rt, UiEventSystem&) { rt.input().pressKey(KeyCode::Return); },
         KeyboardStatus::Done},
        {"focus lost", [](Runtime&, UiEventSystem& ui) { ui.focusLost(); }, KeyboardStatus::LostFocus},
    };
    for (const Case& c : cases) {
        keyboard().open("ab");
        frame();
        ui.feedText("c");
        // No frame runs between typing and leaving, so the "c" must survive even when both fall
        // into the same frame.
        c.leave(runtime, ui);
        frame();
        // Clears the held key, which would otherwise still be down when the next case opens the
        // keyboard.
        runtime.input().releaseAll();
        EXPECT_EQ(keyboard().status(), c.status) << c.name;
        EXPECT_EQ(keyboard().text(), "abc") << c.name;
    }
}

TEST_F(KeyboardTest, SecureTextShowsStarsAndANumberPadTakesOnlyDigits) {
    keyboard().open("", {.layout = KeyboardLayout::NumberPad, .secure = true});
    frame();
    // The a is dropped and the digits around it kept, so the tapped 0 makes "120".
    ui.feedText("1a2");
    ASSERT_TRUE(tapKey("Row3", "Key_0"));
    frame();
    EXPECT_EQ(keyboard().text(), "120");
    // Only the display is masked; text() keeps returning the real digits.
    EXPECT_EQ(driver.label("/ScreenKeyboard/Panel/Field").substr(0, 3), "***");
    keyboard().backspace();
    EXPECT_EQ(keyboard().text(), "12");
    // Opening again starts a new session with its own text.
    keyboard().open("x");
    frame();
    EXPECT_EQ(keyboard().text(), "x");
    // A readable x shows that neither the masking nor the number pad's digit filter carried over
    // from the session before.
    EXPECT_EQ(driver.label("/ScreenKeyboard/Panel/Field").substr(0, 1), "x");
}

} // namespace
} // namespace dusk::ui::test
