#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/scene/GenericEvent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace dusk::ui {
class Text;
}

namespace veldrift {

// A tab header: its label lights up under the pointer or the selection
// (one tab among its siblings at a time), and a press on the lit tab fires
// OnClickEvent. Tabs play no sounds.
class MenuTab : public dusk::ui::Selectable {
    DUSK_COMPONENT_OF(MenuTab, dusk::ui::Selectable)
public:
    using MenuTabEvent = dusk::GenericEvent;

    static void describe(dusk::TypeBuilder<MenuTab>& t);

    void awake() override;
    void onPointerEnter(const dusk::ui::PointerEvent& e) override;
    void onPointerExit(const dusk::ui::PointerEvent& e) override;
    void onPointerDown(const dusk::ui::PointerEvent& e) override;
    void onSelect() override;
    void onDeselect() override;
    void onSubmit() override;

    void executeSelect();
    void ForceSelectTab() { executeSelect(); }
    void ForceUnhighlight() { unhighlight(); }

    bool isHighlighted() const { return highlighted; }

    glm::vec4 regularColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 highlightColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    MenuTabEvent OnClickEvent;

private:
    void highlight();
    void unhighlight();

    dusk::Ref<dusk::ui::Text> myText;
    bool highlighted = false;
    std::vector<dusk::Ref<MenuTab>> allTabs;
};

} // namespace veldrift
