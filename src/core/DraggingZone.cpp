/*
 * Passes drag events on to the current CamController, with y flipped for moves and the release,
 * and drops them when there is no controller.
 */
#include "core/DraggingZone.h"

#include "core/CamController.h"

using veldrift::CamController;

namespace {
// Pointer events count y down the screen; the camera wants y up.
glm::vec2 upward(const dusk::ui::PointerEvent& data) { return {data.delta.x, -data.delta.y}; }
} // namespace

void DraggingZone::onBeginDrag(const dusk::ui::PointerEvent& data) {
    if (CamController* cam = CamController::Instance()) cam->OnStartOrbit(data);
}

void DraggingZone::onDrag(const dusk::ui::PointerEvent& data) {
    // A delta of (3, -8), a drag up the screen, arrives as (3, 8).
    if (CamController* cam = CamController::Instance()) cam->DoOrbit(upward(data));
}

void DraggingZone::onEndDrag(const dusk::ui::PointerEvent& data) {
    if (CamController* cam = CamController::Instance()) cam->OnFinishOrbit(upward(data));
}
