#include "ui/HudComponents.h"

#include "ui/DefaultHUD.h"
#include "ui/MenuHUD.h"
#include "ui/MinimalHUD.h"
#include "ui/UIEffects.h"
#include "ui/SoundCaptions.h"
#include "ui/UIHint.h"

void registerHudComponents(dusk::ComponentRegistry& registry) {
    registry.add<veldrift::SoundCaptions>();
    registry.add<veldrift::UIHint>();
    registry.add<UIEffects>();
    registry.add<MenuHUD>();
    registry.add<veldrift::DefaultHUD>();
    registry.add<veldrift::MinimalHUD>();
}
