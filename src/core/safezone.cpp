/*
 * Turns the screen's safe rectangle into panel anchors on awake and again on updates where it has
 * changed.
 */
#include "core/safezone.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

void safezone::awake() {
    rectTransform = getComponent<dusk::ui::RectTransform>();
    refresh();
}

void safezone::refresh() {
    const auto* ui = runtime().service<dusk::ui::UiEventSystem>();
    if (ui == nullptr) return;
    const dusk::ui::PixelRect area = ui->screen().safeArea();
    // The applied_ flag lets the first rectangle through even if it equals the default value of
    // safeArea.
    if (applied_ && area == safeArea) return;
    apply(area, ui->screen().size());
}

void safezone::apply(const dusk::ui::PixelRect& area, glm::vec2 screen) {
    safeArea = area;
    applied_ = true;
    if (!rectTransform) return;
    // On a 1000 by 2000 screen, an area at y 100 with height 1800 gives vertical anchors 0.05 and
    // 0.95.
    rectTransform->setAnchors({area.x / screen.x, area.y / screen.y},
                              {(area.x + area.width) / screen.x, (area.y + area.height) / screen.y});
    rectTransform->setOffsets(glm::vec2(0.0f), glm::vec2(0.0f));
}
