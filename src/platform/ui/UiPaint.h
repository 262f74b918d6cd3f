#pragma once

#include "platform/render/Batch2D.h"
#include "platform/render/Font.h"
#include "platform/ui/TextLayout.h"

#include <vector>

namespace dusk::ui {

class PictureAtlas;

// What a graphic draws with: the frame's 2-D batch, the UI font, the
// picture atlas, the scale of the canvas being drawn (pixels per canvas
// unit), the player's text size (a factor on every font size) and a reused
// buffer for laying text out.
struct UiPaint {
    Batch2D& batch;
    const Font* font = nullptr;
    const PictureAtlas* atlas = nullptr;
    float scale = 1.0f;
    float textScale = 1.0f;
    std::vector<TextLine>& lines;
};

} // namespace dusk::ui
