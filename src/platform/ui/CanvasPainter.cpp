/*
 * Lays out all canvases, then paints their visible graphics in node order, so parents come before
 * children. Layout must run first because it sets the scale and nodes read here.
 */
#include "platform/ui/CanvasPainter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiPaint.h"

namespace dusk::ui {

void CanvasPainter::paint(UiEventSystem& ui, Batch2D& batch) {
    ui.layout();
    for (Canvas* canvas : ui.canvases()) {
        UiPaint p{batch, font_, atlas_, canvas->scale(), textScale_, lines_};
        for (const UiNode& node : canvas->nodes()) {
            Graphic* g = node.rect->graphic();
            if (g != nullptr && g->isActiveAndEnabled() && node.alpha > 0.0f) g->paint(p, node);
        }
    }
}

} // namespace dusk::ui
