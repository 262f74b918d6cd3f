/*
 * Adds the component types of the UI toolkit to the registry it is given, one call per type, so
 * that scene files can use them. It keeps no state and touches no live object, so it works before
 * a scene is loaded.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchJoystick.h"

void registerUiComponents(dusk::ComponentRegistry& registry) {
    using namespace dusk::ui;
    registry.add<Canvas>();
    registry.add<RectTransform>();
    registry.add<CanvasGroup>();
    registry.add<Image>();
    registry.add<Text>();
    registry.add<Selectable>();
    registry.add<EventSystem>();
    registry.add<Button>();
    registry.add<Toggle>();
    registry.add<Slider>();
    registry.add<Dropdown>();
    registry.add<TouchJoystick>();
}
