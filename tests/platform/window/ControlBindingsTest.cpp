/*
 * Checks the table that ties player actions to keys, mouse buttons and pad controls. The tests
 * follow a binding all the way: a control becomes a name and is read back, rebinding changes the
 * table, settings store and restore it, and the device mapper turns it into engine button presses.
 * Actions have lower-case names such as "interact", while the resulting InputBindings use engine
 * button names such as "Interact".
 */
#include "platform/window/ControlBindings.h"
#include "platform/window/DeviceInputMapper.h"

#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dusk {
namespace {

// A button can have several keys, so this looks for the exact pair in any row rather than for the
// button's first key.
bool holds(const InputBindings& b, Key key, std::string_view button) {
    return std::any_of(b.keys.begin(), b.keys.end(),
                       [&](const auto& k) { return k.control == key && k.button == button; });
}

TEST(ControlNames, EveryBindableControlHasANameThatReadsBack) {
    for (const Control c : {Control{Key::E}, Control{Key::Num0}, Control{Key::F11}, Control{Key::LeftShift},
                            Control{MouseButton::X2}, Control{GamepadButton::LeftShoulder},
                            Control{GamepadAxis::RightTrigger}}) {
        const std::string name = controlName(c);
        ASSERT_FALSE(name.empty());
        // Names are read per device, so the device has to be given along with the name. That is
        // why "E", a valid key name, yields nothing when asked for on the pad.
        EXPECT_EQ(controlNamed(deviceOf(c), name), c) << name;
    }
    EXPECT_EQ(controlName(Control{GamepadAxis::LeftX}), "") << "a stick is not a button";
    EXPECT_FALSE(controlNamed(BindDevice::Pad, "E"));
}

// Rebinding: a free control binds, a held one swaps, and what cannot be
// bound is refused; the device mapper's table follows.
TEST(ControlBindings, RebindingBindsSwapsOrRefuses) {
    ControlBindings b;
    struct Case {
        const char* what;
        std::string_view action;
        Control control;
        ControlBindings::Result result;
        std::string swappedWith;
    };
    // The cases run in order on one object, so each starts from the bindings the previous ones
    // left. A swap hands the action's old control to the action that held the new one: interact
    // moves from E to G, and drop gets E. On the pad interact takes Y from close, which gets A,
    // and the keyboard bindings stay as they are.
    const Case cases[] = {
        {"a free key", "jump", Key::J, ControlBindings::Result::Bound, ""},
        {"drop's key swaps with interact", "interact", Key::G, ControlBindings::Result::Swapped, "drop"},
        {"a pad button held by close", "interact", GamepadButton::Y, ControlBindings::Result::Swapped, "close"},
        {"the stick moves: no pad control for a direction", "forward", GamepadButton::DpadUp,
         ControlBindings::Result::Refused, ""},
        {"no such action", "dance", Key::K, ControlBindings::Result::Refused, ""},
        {"an unnamed key", "run", static_cast<Key>(100), ControlBindings::Result::Refused, ""},
    };
    for (const Case& c : cases) {
        const auto done = b.rebind(c.action, c.control);
        EXPECT_EQ(done.result, c.result) << c.what;
        EXPECT_EQ(done.swappedWith, c.swappedWith) << c.what;
    }
    EXPECT_EQ(b.bound("interact", BindDevice::Keyboard), Control{Key::G});
    EXPECT_EQ(b.bound("drop", BindDevice::Keyboard), Control{Key::E});
    EXPECT_EQ(b.bound("close", BindDevice::Pad), Control{GamepadButton::A});
    const InputBindings table = b.inputBindings();
    EXPECT_TRUE(holds(table, Key::G, "Interact"));
    EXPECT_TRUE(holds(table, Key::E, "Drop"));
    EXPECT_TRUE(holds(table, Key::J, "Jump"));
    // Jump moved to J, and its former key must not linger in the table.
    EXPECT_FALSE(holds(table, Key::Space, "Jump"));
    EXPECT_TRUE(holds(table, Key::Return, "Interact")) << "the second key stays";
    // Return is an extra key for Interact besides the one that bound() reports. Giving it to menu
    // has to take it away there, or one press would trigger both.
    b.rebind("menu", Key::Return);
    EXPECT_FALSE(holds(b.inputBindings(), Key::Return, "Interact")) << "until another action takes it";
}

TEST(ControlBindings, StoredBindingsComeBackAndCorruptEntriesFallBackWithAWarning) {
    const auto dir = test::tempDir("control-bindings");
    {
        // The inner block ends the first store's life after saving, so what follows is read from
        // the file alone.
        SettingsStore store(dir / "settings.json");
        ControlBindings b;
        b.rebind("interact", Key::F);
        b.rebind("shoot", MouseButton::Middle);
        b.store(store);
        // The bad entries are written after b.store(), so they replace the good ones. Each is
        // wrong in its own way: a name no control has, a key's name where a pad control belongs,
        // and a key that interact already uses.
        store.setString(ControlBindings::settingKey("jump", BindDevice::Keyboard), "Hyperspace");
        store.setString(ControlBindings::settingKey("crouch", BindDevice::Pad), "F");
        store.setString(ControlBindings::settingKey("run", BindDevice::Keyboard), "F"); // interact has F
        ASSERT_TRUE(store.save());
    }
    const SettingsStore reopened(dir / "settings.json");
    // Has to exist before load() so it can catch the warnings. Exactly three are expected, one per
    // bad entry, which means the valid entries pass without any.
    LogCapture log;
    const ControlBindings loaded = ControlBindings::load(reopened);
    EXPECT_EQ(loaded.bound("interact", BindDevice::Keyboard), Control{Key::F});
    EXPECT_EQ(loaded.bound("shoot", BindDevice::Mouse), Control{MouseButton::Middle});
    EXPECT_EQ(loaded.bound("jump", BindDevice::Keyboard), Control{Key::Space}) << "an unknown name";
    EXPECT_EQ(loaded.bound("crouch", BindDevice::Pad), Control{GamepadButton::LeftShoulder}) << "a key for the pad";
    // Only the second claimant loses: interact keeps F and run goes back to its default, left
    // shift.
    EXPECT_EQ(loaded.bound("run", BindDevice::Keyboard), Control{Key::LeftShift}) << "a control two entries claim";
    EXPECT_EQ(log.count("ControlBindings::"), 3);
}

TEST(ControlBindings, TheMapperTakesNewBindingsLive) {
    EngineInput input;
    DeviceInputMapper mapper(input);
    ControlBindings b;
    b.rebind("jump", Key::J);
    // The mapper already exists with its default table, so this checks that a change applies
    // without building a new one.
    mapper.setBindings(b.inputBindings());
    InputEvent e;
    e.type = InputEventType::KeyDown;
    e.key = Key::J;
    mapper.handle(e);
    // The order counts: the event goes to the mapper, the mapper writes its state to the input,
    // and beginFrame() makes it visible to getButton().
    mapper.writeAxes();
    input.beginFrame();
    EXPECT_TRUE(input.getButton(input.buttonId("Jump")));
}

} // namespace
} // namespace dusk
