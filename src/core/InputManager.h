#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Singleton.h"

namespace veldrift {

// Turns the engine's named buttons and axes into the game's input actions
// and answers frame-exact queries: an edge recorded in frame N is reported
// during frame N + 1 only, whatever the order in which callers update.
class InputManager : public dusk::Component, public dusk::Singleton<InputManager> {
    DUSK_COMPONENT(InputManager)
public:
    enum eInput : std::int32_t {
        INPUT_INTERACT = 0,
        INPUT_EXAMINE = 1,
        INPUT_ZOOM = 2,
        INPUT_CLOSE = 3,
        INPUT_PUT_IN_INVENTORY = 4,
        INPUT_MENU = 5,
        INPUT_MENU_PREVIOUS_TAB = 6,
        INPUT_MENU_NEXT_TAB = 7,
        INPUT_MENU_PREVIOUS_PAGE = 8,
        INPUT_MENU_NEXT_PAGE = 9,
        INPUT_DROP = 10,
        INPUT_SHOOT = 11,
        INPUT_MOUSELOOKX = 12,
        INPUT_MOUSELOOKY = 13,
        INPUT_LOOKX = 14,
        INPUT_LOOKY = 15,
        INPUT_HORIZONTAL = 16,
        INPUT_VERTICAL = 17,
        INPUT_JUMP = 18,
        INPUT_CROUCH = 19,
        INPUT_RUN = 20,
    };
    static const char* inputName(eInput id);
    // The action an eInput name ("INPUT_INTERACT") stands for.
    static std::optional<eInput> inputByName(std::string_view name);
    // The engine's named button, or axis, that feeds an action; null when none does.
    static const char* engineButtonOf(eInput id);
    static const char* engineAxisOf(eInput id);

    class OrvInputButton {
    public:
        OrvInputButton(const InputManager& owner, eInput id, std::string friendlyName)
            : owner_(&owner), id_(id), friendlyName_(std::move(friendlyName)) {}

        eInput id() const { return id_; }
        const std::string& friendlyName() const { return friendlyName_; }

        std::int32_t lastPressedFrame = -5;
        std::int32_t releasedFrame = -5;
        bool pressed = false;

        void Pressed();
        void Released();
        void Flush() { Released(); }
        bool GetButton() const { return pressed; }
        bool GetButtonDown() const;
        bool GetButtonUp() const;

    private:
        const InputManager* owner_;
        eInput id_;
        std::string friendlyName_;
    };

    class OrvInputAxis {
    public:
        OrvInputAxis(eInput id, std::string name) : id_(id), name_(std::move(name)) {}
        eInput id() const { return id_; }
        const std::string& name() const { return name_; }
        float value = 0.0f;
        void Update(float latestValue) { value = latestValue; }
        float GetValue() const { return value; }
        float GetValueRaw() const { return value; }

    private:
        eInput id_;
        std::string name_;
    };

    static void describe(dusk::TypeBuilder<InputManager>& t);

    void awake() override;
    void start() override;
    void update() override;

    bool GetButton(eInput buttonID) const;
    bool GetButtonDown(eInput buttonID) const;
    bool GetButtonUp(eInput buttonID) const;
    float GetAxis(eInput axisID) const;
    float GetAxisRaw(eInput axisID) const;

    void FlushInputs();
    void DoSentarse();
    void QuitaSentado();

    glm::vec2 LookSensitivity() const { return lookSensitivity_; }
    void setLookSensitivity(const glm::vec2& s) { lookSensitivity_ = s; }
    bool LookSmoothing() const { return lookSmoothing_; }
    void setLookSmoothing(bool on) { lookSmoothing_ = on; }
    float LookSmoothFactor() const { return 10.0f; }
    bool UseGamepad() const { return useGamepad_; }
    void setUseGamepad(bool on) { useGamepad_ = on; }
    bool FlipGamepadYAxis() const { return flipGamepadYAxis_; }
    void setFlipGamepadYAxis(bool on) { flipGamepadYAxis_ = on; }
    // This frame's pad look stick ("YoPADX", "YoPADY") before the
    // sensitivity, y up looks up. Pads report a push up as a negative y, so
    // FlipGamepadYAxis (the default) turns it round; clear, the look is inverted.
    glm::vec2 GamepadLook() const { return {padLook_.x, flipGamepadYAxis_ ? -padLook_.y : padLook_.y}; }

    std::map<eInput, OrvInputButton> OrvVirtualButtons;
    std::map<eInput, OrvInputAxis> OrvVirtualAxes;
    float rightStickButtonRepeatTime = 0.2f;
    float rightStickButtonRepeatCounter = 0.0f;

    std::int32_t currentFrame() const;

private:
    struct EngineButton {
        const char* name = nullptr;
        eInput action = INPUT_INTERACT;
        int id = -1;
    };

    const OrvInputButton* button(eInput id) const;
    const OrvInputAxis* axis(eInput id) const;
    void followEngineButton(EngineButton& b);
    void releasePageButton(eInput id);

    glm::vec2 lookSensitivity_{3.0f, 3.0f};
    bool lookSmoothing_ = false;
    bool useGamepad_ = false;
    bool flipGamepadYAxis_ = true;

    static constexpr int kEngineButtonCount = 11;
    std::array<EngineButton, kEngineButtonCount> engineButtons_{};
    int axisHorizontal_ = -1;
    int axisVertical_ = -1;
    int axisPadX_ = -1;
    int axisPadY_ = -1;
    glm::vec2 padLook_{0.0f};
};

} // namespace veldrift
