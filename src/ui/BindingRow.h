#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/window/ControlNames.h"

#include <array>
#include <optional>
#include <string>

namespace dusk::ui {
class Text;
}

namespace veldrift {

class VelTextButton;

// One action's row on the controls screen: its name ("Label") and a button
// per device ("Keyboard", "Mouse", "Pad") showing the bound control. A
// button's click waits for the next control pressed on that device and binds
// it (a clash swaps, which the other row shows at once); Escape, or the
// pad's View, gives up.
class BindingRow : public dusk::Component {
    DUSK_COMPONENT(BindingRow)
public:
    static void describe(dusk::TypeBuilder<BindingRow>& t);

    void awake() override;
    void start() override;
    void onDestroy() override;

    void ListenKeyboard() { listen(dusk::BindDevice::Keyboard); }
    void ListenMouse() { listen(dusk::BindDevice::Mouse); }
    void ListenPad() { listen(dusk::BindDevice::Pad); }
    // What the row's button of a device shows.
    std::string shown(dusk::BindDevice device) const;

    std::string action; // an action id: "interact", "jump", "forward"...

private:
    void listen(dusk::BindDevice device);
    void bind(dusk::BindDevice device, std::optional<dusk::Control> control);
    void show();

    dusk::Ref<dusk::ui::Text> label_;
    std::array<dusk::Ref<VelTextButton>, 3> buttons_; // by device
    int settingsListener_ = 0;
};

} // namespace veldrift
