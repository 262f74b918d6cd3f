#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

#include <string>

namespace dusk::ui {
class Slider;
class Text;
} // namespace dusk::ui

namespace veldrift {

class MenuToggle;

// One row of the options screen: the stored setting it shows and changes.
// A "Switch" child (a MenuToggle) makes it an on/off setting stored as 1 or
// 0; a "Slider" child a value between the slider's bounds. The "Value" text
// shows the value (times `shownScale`, with `unit` after it), and the row
// follows a change made anywhere else.
class OptionRow : public dusk::Component {
    DUSK_COMPONENT(OptionRow)
public:
    static void describe(dusk::TypeBuilder<OptionRow>& t);

    void awake() override;
    void start() override;
    void onDestroy() override;

    std::string key;          // the setting
    float fallback = 0.0f;    // its value while none is stored
    float shownScale = 1.0f;  // 100 shows a 0..1 volume as a percentage
    std::string unit;

    float value() const;

private:
    void store(float v);
    void show();

    dusk::Ref<MenuToggle> switch_;
    dusk::Ref<dusk::ui::Slider> slider_;
    dusk::Ref<dusk::ui::Text> valueText_;
    int settingsListener_ = 0;
    bool storing_ = false;
};

} // namespace veldrift
