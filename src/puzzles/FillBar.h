#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace dusk::ui {
class Image;
}

// The HUD's progress bar (its FillQuest image) as the tap puzzles use it.
// Both puzzles share the one bar; each hides it a while after its last change.
namespace fill_bar {

// The HUD's bar, or nothing when there is no HUD.
dusk::Ref<dusk::ui::Image> hudBar();
void show(const dusk::Ref<dusk::ui::Image>& bar, bool shown);
// Waits 1.5 s of game time, then hides the bar (started as "QuitaSlider").
dusk::Routine hideLater(dusk::Ref<dusk::ui::Image> bar);

inline constexpr float kHideSeconds = 1.5f;

} // namespace fill_bar
