/*
 * Holds an element's anchors and offsets, the rectangle the canvas layout last gave it, and a
 * cache of the UI parts on its object. The layout writes its results through place(); the screen
 * and canvas getters just read them back, so they are only as fresh as that call. The part getters
 * all pass through scanParts() first.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace dusk::ui {

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("followSafeArea", &RectTransform::followSafeArea);
}

void RectTransform::setOffsets(glm::vec2 min, glm::vec2 max) {
    // The inverse of offsetMin() and offsetMax(). Offsets (12, 0) and (-12, 0) with a centred
    // pivot give sizeDelta (-24, 0) and anchoredPosition (0, 0): 12 units in from each side.
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

glm::vec2 RectTransform::screenToNormalized(glm::vec2 p) const {
    glm::vec2 size(screenRect_.width, screenRect_.height);
    // The floor on the size avoids dividing by zero before layout or for an empty rectangle.
    // Results are not clamped, so points outside fall below 0 or above 1.
    glm::vec2 n((p.x - screenRect_.x) / std::max(size.x, 1e-6f), (p.y - screenRect_.y) / std::max(size.y, 1e-6f));
    return {n.x, 1.0f - n.y};
}

void RectTransform::place(Canvas* canvas, int layoutStamp, glm::vec2 min, glm::vec2 max, glm::vec2 size,
                          glm::vec2 scale, const Rect& screen) {
    if (canvas_.get() != canvas) canvas_ = Ref<Canvas>(canvas);
    layoutStamp_ = layoutStamp;
    canvasMin_ = min;
    canvasMax_ = max;
    size_ = size;
    scale_ = scale;
    screenRect_ = screen;
}

void RectTransform::scanParts() {
    // The count starts at the largest size_t, which forces the first scan.
    if (object().components().size() == scannedCount_) return;
    scannedCount_ = object().components().size();
    graphic_ = object().getComponent<Graphic>();
    group_ = object().getComponent<CanvasGroup>();
    selectable_ = object().getComponent<Selectable>();
    handlerOwner_.reset();
    handler_ = nullptr;
    for (const auto& c : object().components()) {
        // PointerHandler is not a Component, so it takes a cross cast. The first match in
        // component order wins.
        if (auto* h = dynamic_cast<PointerHandler*>(c.get())) {
            handlerOwner_ = Ref<Component>(c.get());
            handler_ = h;
            break;
        }
    }
}

bool RectTransform::shown() const {
    const Canvas* c = canvas_.get();
    // A stamp that differs from the canvas's means its latest layout did not place this element,
    // so the stored rectangle is stale.
    return c != nullptr && c->isActiveAndEnabled() && c->layoutStamp() == layoutStamp_ && object().activeInHierarchy();
}

Graphic* RectTransform::graphic() {
    scanParts();
    return graphic_.get();
}
CanvasGroup* RectTransform::group() {
    scanParts();
    return group_.get();
}
Selectable* RectTransform::selectable() {
    scanParts();
    return selectable_.get();
}
PointerHandler* RectTransform::pointerHandler() {
    scanParts();
    // handler_ is a raw pointer, so the owner's reference must still resolve before it is handed
    // out.
    return handlerOwner_.get() != nullptr ? handler_ : nullptr;
}

} // namespace dusk::ui

namespace dusk::ui {
Component* RectTransform::pointerHandlerOwner() {
    scanParts();
    return handlerOwner_.get();
}
} // namespace dusk::ui
