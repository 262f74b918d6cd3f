#pragma once

#include "platform/render/Batch2D.h"
#include "platform/scene/ComponentRegistry.h"

#include <glm/vec2.hpp>

namespace dusk::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class PointerHandler;
class Selectable;

// Where a UI element sits inside its parent's rectangle. Canvas units, y up,
// origin at the parent's bottom-left corner. The anchors are fractions of
// the parent (min = max pins a point, min < max stretches); the pivot is the
// fraction of the element's own size that the anchored position places and
// that its transform's scale shrinks toward. With followSafeArea the parent
// rectangle is the screen's safe area instead.
class RectTransform : public Component {
    DUSK_COMPONENT(RectTransform)
public:
    static void describe(TypeBuilder<RectTransform>& t);

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    bool followSafeArea = false;

    // Edges relative to the anchors (bottom-left and top-right corners).
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void setOffsets(glm::vec2 min, glm::vec2 max);
    void setAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // Results of the last layout. Canvas units (y up) after every scale on
    // the way down, and the same rectangle in screen pixels (y down).
    glm::vec2 canvasMin() const { return canvasMin_; }
    glm::vec2 canvasMax() const { return canvasMax_; }
    glm::vec2 size() const { return size_; } // own size before any scale
    glm::vec2 worldScale() const { return scale_; }
    const Rect& screenRect() const { return screenRect_; }
    glm::vec2 screenCentre() const {
        return {screenRect_.x + screenRect_.width * 0.5f, screenRect_.y + screenRect_.height * 0.5f};
    }
    // A screen point (pixels, y down) as a fraction of this rectangle, y up.
    glm::vec2 screenToNormalized(glm::vec2 screenPoint) const;
    Canvas* canvas() const { return canvas_.get(); }
    // Laid out by the latest layout of a live canvas, and active.
    bool shown() const;

    // The UI parts on the same object, looked up again when its component
    // list changes.
    Graphic* graphic();
    CanvasGroup* group();
    Selectable* selectable();
    PointerHandler* pointerHandler();
    Component* pointerHandlerOwner();

    // Set by the canvas layout.
    void place(Canvas* canvas, int layoutStamp, glm::vec2 canvasMin, glm::vec2 canvasMax, glm::vec2 size,
               glm::vec2 scale, const Rect& screenRect);

private:
    void scanParts();

    glm::vec2 canvasMin_{0.0f}, canvasMax_{0.0f}, size_{0.0f}, scale_{1.0f};
    Rect screenRect_;
    Ref<Canvas> canvas_;
    int layoutStamp_ = -1;

    std::size_t scannedCount_ = static_cast<std::size_t>(-1);
    Ref<Graphic> graphic_;
    Ref<CanvasGroup> group_;
    Ref<Selectable> selectable_;
    Ref<Component> handlerOwner_;
    PointerHandler* handler_ = nullptr;
};

} // namespace dusk::ui
