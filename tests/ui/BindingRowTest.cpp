/*
 * Checks rebinding a control from the click to the saved settings. A row's ListenKeyboard() starts
 * the wait, press() hands a key event to the capture and runs a frame, and the tests then read
 * what the rows show, what the journal recorded and what the settings file holds. Rows, capture,
 * settings and journal meet through the runtime, so the fixture registers them before it builds
 * the rows.
 */
#include "MenuTestBase.h"

#include "platform/scene/Journal.h"
#include "platform/window/ControlBindings.h"
#include "platform/window/ControlCapture.h"
#include "support/TempDir.h"
#include "ui/BindingRow.h"
#include "ui/VelTextButton.h"

namespace veldrift::test {
namespace {

// Two rows of the controls screen (jump and interact) on the real buttons,
// with the window's wait for a control fed device events by hand.
class BindingRowTest : public MenuTest {
protected:
    BindingRowTest() {
        runtime.setSettings(&settings);
        runtime.setService(&capture);
        runtime.journal().listen([this](const dusk::Journal::Event& e) { events.push_back(e.dump()); });
        dusk::SceneObject* canvas = canvasObject("Controls");
        jump = row(canvas->transform(), "jump", 100);
        interact = row(canvas->transform(), "interact", -100);
        frame();
    }
    // The capture and settings belong to this class and are destroyed before the runtime in the
    // base, so the runtime must let go of them here.
    ~BindingRowTest() override {
        runtime.setService<dusk::ControlCapture>(nullptr);
        runtime.setSettings(nullptr);
    }
    // The label and the three device buttons are in place before BindingRow is added, and the
    // action is set before the constructor runs the first frame.
    BindingRow* row(dusk::Transform& parent, const char* action, float y) {
        dusk::SceneObject* r = placed(parent, action, {0, y});
        text(r->transform(), "Label");
        for (const char* device : {"Keyboard", "Mouse", "Pad"}) {
            dusk::SceneObject* b = element(r->transform(), device);
            b->addComponent<dusk::ui::Image>();
            text(b->transform(), "Label");
            b->addComponent<VelTextButton>();
        }
        auto* row = r->addComponent<BindingRow>();
        row->action = action;
        return row;
    }
    // Keeps the result of take(), which tells whether the capture consumed the key, then runs one
    // frame so that the rows can react.
    void press(dusk::Key key) {
        dusk::InputEvent e;
        e.type = dusk::InputEventType::KeyDown;
        e.key = key;
        taken = capture.take(e);
        frame();
    }

    // Declared before settings, whose path is built from it. This settings member hides the one in
    // HudTest, which the base gives to its localization.
    std::filesystem::path dir = dusk::test::tempDir("binding-row");
    dusk::SettingsStore settings{dir / "settings.json"};
    dusk::ControlCapture capture;
    BindingRow* jump = nullptr;
    BindingRow* interact = nullptr;
    std::vector<std::string> events;
    bool taken = false;
};

// The clash is on E: jump moves from Space to E, and interact, which loses E, ends with Space, so
// neither action is left without a key.
TEST_F(BindingRowTest, AKeyPressedAfterTheClickIsBoundAndAClashSwapsBothRows) {
    EXPECT_EQ(jump->shown(dusk::BindDevice::Keyboard), "Space");
    EXPECT_EQ(interact->shown(dusk::BindDevice::Mouse), "Right Click");
    jump->ListenKeyboard();
    EXPECT_EQ(jump->shown(dusk::BindDevice::Keyboard), "Press a control\u2026");
    press(dusk::Key::E);
    EXPECT_TRUE(taken) << "the key only binds; it does not also interact";
    EXPECT_EQ(jump->shown(dusk::BindDevice::Keyboard), "E");
    EXPECT_EQ(interact->shown(dusk::BindDevice::Keyboard), "Space") << "interact takes jump's old key";
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(R"("event":"binding_changed")"), std::string::npos);
    EXPECT_NE(events[0].find(R"("action":"jump")"), std::string::npos);
    EXPECT_NE(events[0].find(R"("control":"E")"), std::string::npos);
    // A second store reads the same file, so this passes only if the binding reached the disk and
    // not just the first store's memory.
    const dusk::SettingsStore reopened(dir / "settings.json");
    EXPECT_EQ(dusk::ControlBindings::load(reopened).bound("jump", dusk::BindDevice::Keyboard), dusk::Control{dusk::Key::E})
        << "kept with the settings";
}

// Escape is consumed like any other key during the wait, but it ends the wait without a new
// binding and without a journal event.
TEST_F(BindingRowTest, EscapeGivesUpAndKeepsTheBinding) {
    jump->ListenKeyboard();
    press(dusk::Key::Escape);
    EXPECT_TRUE(taken);
    EXPECT_FALSE(capture.listening());
    EXPECT_EQ(jump->shown(dusk::BindDevice::Keyboard), "Space");
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace veldrift::test
