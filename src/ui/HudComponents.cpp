/*
 * Adds the caption, hint, HUD, menu and inventory component types to the registry passed in, one
 * call for each type.
 */
#include "ui/HudComponents.h"

#include "ui/DefaultHUD.h"
#include "ui/InventoryActionsPanel.h"
#include "ui/InventoryItemInfoPanel.h"
#include "ui/InventoryItemSlot.h"
#include "ui/InventoryScreen.h"
#include "ui/MenuHUD.h"
#include "ui/MenuTab.h"
#include "ui/MenuToggle.h"
#include "ui/MinimalHUD.h"
#include "ui/UIEffects.h"
#include "ui/SoundCaptions.h"
#include "ui/UIHint.h"
#include "ui/VelMenuButton.h"
#include "ui/VelSimpleMenu.h"
#include "ui/VelTextButton.h"
#include "ui/VeliGameMenu.h"

// The class is a template argument of add, so its header has to be included above; a new component
// needs both an include and a line here. The registry is only borrowed for the length of the call,
// and nothing is kept between calls.
void registerHudComponents(dusk::ComponentRegistry& registry) {
    registry.add<veldrift::SoundCaptions>();
    registry.add<veldrift::UIHint>();
    registry.add<UIEffects>();
    registry.add<MenuHUD>();
    registry.add<veldrift::DefaultHUD>();
    registry.add<veldrift::MinimalHUD>();
    registry.add<veldrift::VelMenuButton>();
    registry.add<veldrift::VelTextButton>();
    registry.add<veldrift::MenuToggle>();
    registry.add<veldrift::MenuTab>();
    registry.add<veldrift::InventoryItemSlot>();
    registry.add<veldrift::InventoryActionsPanel>();
    registry.add<veldrift::InventoryItemInfoPanel>();
    registry.add<veldrift::InventoryScreen>();
    registry.add<veldrift::VeliGameMenu>();
    registry.add<veldrift::VelSimpleMenu>();
}
