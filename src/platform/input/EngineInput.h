#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"

namespace dusk {

// The engine's named buttons and axes, and the keyboard by key code.
// Device back-ends (or tests) feed presses, releases and axis values at any
// time; beginFrame() latches them, so a button that went down during the
// last frame reads "down" for exactly the frame that follows.
// Names are resolved to ids once; per-frame queries by id never allocate.
class EngineInput {
public:
    int buttonId(std::string_view name);
    int axisId(std::string_view name);

    bool getButton(int id) const;
    bool getButtonDown(int id) const;
    bool getButtonUp(int id) const;
    float getAxis(int id) const;

    bool getKey(KeyCode key) const;
    bool getKeyDown(KeyCode key) const;
    bool getKeyUp(KeyCode key) const;

    // Feeding side.
    void pressButton(std::string_view name) { pressButton(buttonId(name)); }
    void releaseButton(std::string_view name) { releaseButton(buttonId(name)); }
    void setAxis(std::string_view name, float value) { setAxis(axisId(name), value); }
    void pressButton(int id);
    void releaseButton(int id);
    void setAxis(int id, float value);
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    // Releases everything held (focus lost).
    void releaseAll();

    void beginFrame();

private:
    struct Edge {
        bool held = false;
        bool down = false;
        bool up = false;
        bool pendingHeld = false;
        bool pendingDown = false;
        bool pendingUp = false;
        void press();
        void release();
        void latch();
    };
    struct Button {
        std::string name;
        Edge edge;
    };
    struct Axis {
        std::string name;
        float value = 0.0f;
    };

    static int indexOf(const auto& list, std::string_view name);

    std::vector<Button> buttons_;
    std::vector<Axis> axes_;
    std::array<Edge, kKeyCodeCount> keys_{};
};

} // namespace dusk
