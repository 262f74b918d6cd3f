#include "ui/HudComponents.h"

#include "ui/DefaultHUD.h"
#include "ui/MenuHUD.h"
#include "ui/MenuTab.h"
#include "ui/MenuToggle.h"
#include "ui/MinimalHUD.h"
#include "ui/UIEffects.h"
#include "ui/SoundCaptions.h"
#include "ui/UIHint.h"
#include "ui/VelMenuButton.h"
#include "ui/VelTextButton.h"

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
}
