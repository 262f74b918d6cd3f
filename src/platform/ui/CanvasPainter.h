#pragma once

#include "platform/render/Batch2D.h"
#include "platform/ui/TextLayout.h"

#include <vector>

namespace dusk {
class Font;
}

namespace dusk::ui {

class PictureAtlas;
class UiEventSystem;

// Builds the frame's 2-D drawing of every live canvas, lowest sorting
// order first, each element after its parent. Lays the canvases out first,
// so what changed during the frame's updates shows. Appends to the batch
// (a renderer's DrawList::overlay); no allocation once its buffers have grown.
class CanvasPainter {
public:
    CanvasPainter(const Font* font, const PictureAtlas* atlas) : font_(font), atlas_(atlas) {}

    void paint(UiEventSystem& ui, Batch2D& batch);
    void setTextScale(float scale) { textScale_ = scale; }

private:
    const Font* font_;
    const PictureAtlas* atlas_;
    std::vector<TextLine> lines_;
    float textScale_ = 1.0f;
};

} // namespace dusk::ui
