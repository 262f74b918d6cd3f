#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string_view>

namespace veldrift {

// One control hint on the HUD: an icon and a text. An empty hint hides
// both; a hint forced hidden keeps taking text but stays invisible until it
// is made visible again.
class UIHint : public dusk::Component {
    DUSK_COMPONENT(UIHint)
public:
    static void describe(dusk::TypeBuilder<UIHint>& t);

    void awake() override;

    void setHint(std::string_view hintMessage);
    void setHintVisibility(bool visible);

    bool hidden() const { return hidingHint; }

    dusk::Ref<dusk::ui::Text> hintText; // the child "HintText" unless the scene names one
    dusk::Ref<dusk::ui::Image> myIcons;

private:
    void show(bool on);

    bool hidingHint = false;
};

} // namespace veldrift
