#pragma once

#include "platform/input/KeyCode.h"
#include "platform/window/InputEvent.h"

#include <glm/vec2.hpp>

#include <vector>

namespace dusk {

// Which device controls feed which engine buttons and axes. The game reads
// only the engine names; this table is the one place that knows keys, mouse
// buttons and pad buttons.
struct InputBindings {
    template <class Control>
    struct Binding {
        Control control;
        const char* button; // an engine button name
    };
    struct MoveKey {
        Key key;
        glm::vec2 direction; // x: "Horizontal", y: "Vertical" (forward +)
    };
    struct PadKey {
        GamepadButton button;
        KeyCode key; // pad buttons that stand for a key the game reads by code
    };

    std::vector<Binding<Key>> keys;
    std::vector<MoveKey> moveKeys;
    std::vector<Binding<MouseButton>> mouseButtons;
    std::vector<Binding<GamepadButton>> padButtons;
    std::vector<Binding<GamepadAxis>> padTriggers; // held past half pull
    std::vector<PadKey> padKeys;

    float stickDeadZone = 0.18f;    // left stick (movement)
    float lookStickScale = 1.0f;    // right stick to "YoPADX" / "YoPADY"
    float joystickRadius = 0.12f;   // share of the screen height a finger moves for a full tilt

    static InputBindings defaults();
};

} // namespace dusk
