/*
 * Turns the engine's buttons and axes into the game's own actions, which other code asks for by
 * eInput. awake builds the virtual buttons and axes and resolves engine names to ids; update then
 * copies the engine's state into them once a frame. Presses and releases are stored as frame
 * numbers and reported on the following frame, so callers get the same answer wherever they run
 * within that frame. Crouch can also be driven from outside through DoSentarse and QuitaSentado,
 * which share the engine button's path.
 */
#include "core/InputManager.h"

#include "platform/base/Log.h"
#include "core/GameSettings.h"
#include "platform/scene/Runtime.h"

namespace veldrift {

using dusk::Log;

namespace {

struct EngineName {
    const char* name;
    InputManager::eInput action;
};

// The engine's buttons behind the actions, in the order the frame's pass follows them.
constexpr EngineName kEngineButtons[] = {
    {"Interact", InputManager::INPUT_INTERACT},
    {"Drop", InputManager::INPUT_DROP},
    {"Fire1", InputManager::INPUT_SHOOT},
    {"Close", InputManager::INPUT_CLOSE},
    {"Put In Inventory", InputManager::INPUT_PUT_IN_INVENTORY},
    {"Menu", InputManager::INPUT_MENU},
    {"Jump", InputManager::INPUT_JUMP},
    {"Crouch", InputManager::INPUT_CROUCH},
    {"Run", InputManager::INPUT_RUN},
    {"Horizontal", InputManager::INPUT_HORIZONTAL},
    {"Vertical", InputManager::INPUT_VERTICAL},
};

// Horizontal and Vertical are in both tables, so the same action can be read as a button and as an
// axis.
constexpr EngineName kEngineAxes[] = {
    {"Horizontal", InputManager::INPUT_HORIZONTAL},
    {"Vertical", InputManager::INPUT_VERTICAL},
    {"YoPADX", InputManager::INPUT_MOUSELOOKX},
    {"YoPADY", InputManager::INPUT_MOUSELOOKY},
};

// Gives the first match, or null for an action the engine does not drive: INPUT_EXAMINE has no
// entry among the buttons.
const char* engineNameOf(const auto& table, InputManager::eInput id) {
    for (const EngineName& e : table)
        if (e.action == id) return e.name;
    return nullptr;
}

} // namespace

const char* InputManager::engineButtonOf(eInput id) { return engineNameOf(kEngineButtons, id); }
const char* InputManager::engineAxisOf(eInput id) { return engineNameOf(kEngineAxes, id); }

std::optional<InputManager::eInput> InputManager::inputByName(std::string_view name) {
    // Walks the enum by value, so the actions must stay contiguous from INPUT_INTERACT to
    // INPUT_RUN. An unknown name gives nullopt.
    for (int id = INPUT_INTERACT; id <= INPUT_RUN; ++id)
        if (name == inputName(static_cast<eInput>(id))) return static_cast<eInput>(id);
    return std::nullopt;
}

const char* InputManager::inputName(eInput id) {
    // Indexed by the enum's value, so the order here must follow the enum. A new action needs its
    // name at the same position, and the bound below must move if it comes after INPUT_RUN.
    static const char* const kNames[] = {
        "INPUT_INTERACT",          "INPUT_EXAMINE",        "INPUT_ZOOM",
        "INPUT_CLOSE",             "INPUT_PUT_IN_INVENTORY", "INPUT_MENU",
        "INPUT_MENU_PREVIOUS_TAB", "INPUT_MENU_NEXT_TAB",  "INPUT_MENU_PREVIOUS_PAGE",
        "INPUT_MENU_NEXT_PAGE",    "INPUT_DROP",           "INPUT_SHOOT",
        "INPUT_MOUSELOOKX",        "INPUT_MOUSELOOKY",     "INPUT_LOOKX",
        "INPUT_LOOKY",             "INPUT_HORIZONTAL",     "INPUT_VERTICAL",
        "INPUT_JUMP",              "INPUT_CROUCH",         "INPUT_RUN",
    };
    return id >= 0 && id <= INPUT_RUN ? kNames[id] : "INPUT_UNKNOWN";
}

void InputManager::describe(dusk::TypeBuilder<InputManager>& t) {
    t.field("rightStickButtonRepeatTime", &InputManager::rightStickButtonRepeatTime)
        .operation("FlushInputs", &InputManager::FlushInputs)
        .operation("DoSentarse", &InputManager::DoSentarse)
        .operation("QuitaSentado", &InputManager::QuitaSentado);
}

std::int32_t InputManager::currentFrame() const { return runtime().time().frameCount(); }

void InputManager::OrvInputButton::Pressed() {
    // A repeated press while held is dropped, so holding does not renew lastPressedFrame and
    // GetButtonDown fires once.
    if (pressed) return;
    pressed = true;
    lastPressedFrame = owner_->currentFrame();
}

void InputManager::OrvInputButton::Released() {
    pressed = false;
    // Recorded even if the button was not down, so a stray release still shows as GetButtonUp on
    // the next frame.
    releasedFrame = owner_->currentFrame();
}

// True for a single frame, the one after the press: pressed in frame 100, it answers true in 101
// and false in 102. A press made late in a frame is therefore not missed by components that had
// already run.
bool InputManager::OrvInputButton::GetButtonDown() const { return owner_->currentFrame() == lastPressedFrame + 1; }
bool InputManager::OrvInputButton::GetButtonUp() const { return owner_->currentFrame() == releasedFrame + 1; }

void InputManager::awake() {
    // A duplicate stops here, with no buttons, axes or engine ids set up.
    if (!claimInstance(this, "InputManager:: Duplicate instance of this, deleting second one.")) return;

    static constexpr struct {
        eInput id;
        const char* name;
    } kButtons[] = {
        {INPUT_INTERACT, "Interact"},
        {INPUT_EXAMINE, "Examine"},
        {INPUT_ZOOM, "Zoom"},
        {INPUT_CLOSE, "Close"},
        {INPUT_PUT_IN_INVENTORY, "Put In Inventory"},
        {INPUT_MENU, "Menu"},
        {INPUT_MENU_PREVIOUS_TAB, "Menu Previous Tab"},
        {INPUT_MENU_NEXT_TAB, "Menu Next Tab"},
        {INPUT_MENU_PREVIOUS_PAGE, "Menu Previous Page"},
        {INPUT_MENU_NEXT_PAGE, "Menu Next Page"},
        {INPUT_JUMP, "Jump"},
        {INPUT_CROUCH, "Crouch"},
        {INPUT_RUN, "Run"},
        {INPUT_DROP, "Drop"},
        {INPUT_SHOOT, "Fire1"},
        {INPUT_HORIZONTAL, "Horizontal Button"},
        {INPUT_VERTICAL, "Vertical Button"},
    };
    // Every action in kEngineButtons needs an entry here, because followEngineButton looks it up
    // with at(), which throws when it is absent. Each button gets this manager as its owner, from
    // which it reads the frame number.
    for (const auto& b : kButtons) OrvVirtualButtons.emplace(b.id, OrvInputButton(*this, b.id, b.name));

    static constexpr struct {
        eInput id;
        const char* name;
    } kAxes[] = {
        {INPUT_MOUSELOOKX, "Mouse Look X"}, {INPUT_MOUSELOOKY, "Mouse Look Y"}, {INPUT_LOOKX, "Look X"},
        {INPUT_LOOKY, "Look Y"},            {INPUT_HORIZONTAL, "Horizontal"},   {INPUT_VERTICAL, "Vertical"},
    };
    // Look X and Look Y exist as axes, but update does not feed them; it writes the two mouse-look
    // axes and the two movement axes.
    for (const auto& a : kAxes) OrvVirtualAxes.emplace(a.id, OrvInputAxis(a.id, a.name));

    // Engine names are resolved once so the per-frame pass never searches.
    dusk::EngineInput& input = runtime().input();
    // The loop below runs to kEngineButtonCount, so a table of another length would be cut short
    // or read past its end.
    static_assert(std::size(kEngineButtons) == kEngineButtonCount);
    for (int i = 0; i < kEngineButtonCount; ++i) {
        const EngineName& e = kEngineButtons[i];
        engineButtons_[i] = {e.name, e.action, input.buttonId(e.name)};
    }
    axisHorizontal_ = input.axisId(engineAxisOf(INPUT_HORIZONTAL));
    axisVertical_ = input.axisId(engineAxisOf(INPUT_VERTICAL));
    axisPadX_ = input.axisId(engineAxisOf(INPUT_MOUSELOOKX));
    axisPadY_ = input.axisId(engineAxisOf(INPUT_MOUSELOOKY));
}

void InputManager::start() {
    // Without a store the sensitivity keeps its initial value instead of the key's fallback. It is
    // read once, so a later change in the store does not arrive through here.
    if (runtime().settings() != nullptr) {
        const float s = GameSettings(runtime()).get(settings::looksensitivity);
        lookSensitivity_ = {s, s};
    }
}

void InputManager::followEngineButton(EngineButton& b) {
    const dusk::EngineInput& input = runtime().input();
    const bool down = input.getButtonDown(b.id);
    const bool up = input.getButtonUp(b.id);
    // Crouch goes through the same two operations that describe registers, so a scene event and
    // the engine button act on one state.
    if (b.action == INPUT_CROUCH) {
        if (down) DoSentarse();
        if (up) QuitaSentado();
        return;
    }
    OrvInputButton& button = OrvVirtualButtons.at(b.action);
    // Press before release, so a tap that begins and ends within one frame leaves the button up,
    // with both edges recorded for the next frame.
    if (down) button.Pressed();
    if (up) button.Released();
}

// Lets a page button go by itself on the next update, so one press turns one page. The repeat
// counter is loaded only when a button was really held.
void InputManager::releasePageButton(eInput id) {
    OrvInputButton& b = OrvVirtualButtons.at(id);
    if (!b.pressed) return;
    b.Released();
    rightStickButtonRepeatCounter = rightStickButtonRepeatTime;
}

void InputManager::update() {
    // Must match the number of entries up to and including Menu in kEngineButtons; a button added
    // before that point moves it.
    constexpr int kBeforePageStep = 6;  // Interact .. Menu come before the page-button step
    for (int i = 0; i < kBeforePageStep; ++i) followEngineButton(engineButtons_[i]);
    releasePageButton(INPUT_MENU_PREVIOUS_PAGE);
    releasePageButton(INPUT_MENU_NEXT_PAGE);
    // Uses unscaled time, so the wait also runs down while the game clock is stopped. A counter
    // loaded just above loses its first frame here: 0.3 s with a 0.02 s frame leaves 0.28.
    if (rightStickButtonRepeatCounter > 0.0f) rightStickButtonRepeatCounter -= runtime().time().unscaledDeltaTime();
    for (int i = kBeforePageStep; i < static_cast<int>(std::size(engineButtons_)); ++i) {
        followEngineButton(engineButtons_[i]);
    }
    const dusk::EngineInput& input = runtime().input();
    OrvVirtualAxes.at(INPUT_HORIZONTAL).Update(input.getAxis(axisHorizontal_));
    OrvVirtualAxes.at(INPUT_VERTICAL).Update(input.getAxis(axisVertical_));
    // The unscaled pad values are kept apart in padLook_, while the axes get them multiplied by
    // the sensitivity: 0.5 at a sensitivity of 10 gives 5.
    padLook_ = {input.getAxis(axisPadX_), input.getAxis(axisPadY_)};
    OrvVirtualAxes.at(INPUT_MOUSELOOKX).Update(padLook_.x * lookSensitivity_.x);
    OrvVirtualAxes.at(INPUT_MOUSELOOKY).Update(padLook_.y * lookSensitivity_.y);
}

// Shared by the three button queries. An action that exists only as an axis, such as INPUT_LOOKX,
// logs an error and gives null, which the queries turn into false.
const InputManager::OrvInputButton* InputManager::button(eInput id) const {
    auto it = OrvVirtualButtons.find(id);
    if (it != OrvVirtualButtons.end()) return &it->second;
    Log::error(std::string("OrvInputManager.GetButtonDown:: No button ID '") + inputName(id) +
               "'. Are you looking for an axis instead?");
    return nullptr;
}

// The counterpart for axes: asking for INPUT_JUMP logs an error, and the caller reads 0.
const InputManager::OrvInputAxis* InputManager::axis(eInput id) const {
    auto it = OrvVirtualAxes.find(id);
    if (it != OrvVirtualAxes.end()) return &it->second;
    Log::error(std::string("OrvInputManager.GetAxis:: No axis ID '") + inputName(id) +
               "'. Are you looking for a button instead?");
    return nullptr;
}

bool InputManager::GetButton(eInput id) const {
    const OrvInputButton* b = button(id);
    return b != nullptr && b->GetButton();
}

bool InputManager::GetButtonDown(eInput id) const {
    const OrvInputButton* b = button(id);
    return b != nullptr && b->GetButtonDown();
}

bool InputManager::GetButtonUp(eInput id) const {
    const OrvInputButton* b = button(id);
    return b != nullptr && b->GetButtonUp();
}

float InputManager::GetAxis(eInput id) const {
    const OrvInputAxis* a = axis(id);
    return a != nullptr ? a->GetValue() : 0.0f;
}

float InputManager::GetAxisRaw(eInput id) const {
    const OrvInputAxis* a = axis(id);
    return a != nullptr ? a->GetValueRaw() : 0.0f;
}

// Clears Interact and leaves the other buttons alone. Like the two calls below, it needs awake to
// have run, since at() throws on an empty map.
void InputManager::FlushInputs() { OrvVirtualButtons.at(INPUT_INTERACT).Flush(); }
void InputManager::DoSentarse() { OrvVirtualButtons.at(INPUT_CROUCH).Pressed(); }
void InputManager::QuitaSentado() { OrvVirtualButtons.at(INPUT_CROUCH).Released(); }

} // namespace veldrift
