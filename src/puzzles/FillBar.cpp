/*
 * Gives the tap puzzles access to the HUD's FillQuest image. With no HUD, hudBar returns an empty
 * reference, which show ignores, so callers can pass it on unchecked.
 */
#include "puzzles/FillBar.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/VelHud.h"

namespace fill_bar {

dusk::Ref<dusk::ui::Image> hudBar() {
    veldrift::VelHud* hud = veldrift::VelHud::Instance();
    return hud != nullptr ? hud->FillQuest : dusk::Ref<dusk::ui::Image>{};
}

void show(const dusk::Ref<dusk::ui::Image>& bar, bool shown) {
    if (dusk::ui::Image* image = bar.get()) image->object().setActive(shown);
}

// Takes the reference by value, so the suspended routine holds its own copy while it waits.
dusk::Routine hideLater(dusk::Ref<dusk::ui::Image> bar) {
    co_await dusk::WaitSeconds{kHideSeconds};
    show(bar, false);
}

} // namespace fill_bar
