#pragma once

#include "platform/render/Batch2D.h"
#include "platform/render/Image.h"
#include "platform/render/RenderHandles.h"
#include "platform/ui/Picture.h"

#include <glm/vec2.hpp>

#include <array>

namespace dusk::ui {

struct PictureRegion {
    Rect uv;               // the picture's square in the atlas, 0..1
    glm::vec2 uvBorder{0.0f}; // the sliced corner, in atlas uv units
};

// Every UI picture painted once into one atlas, so a canvas's pictures draw
// from one texture. The renderer's copy is set by whoever uploads image().
class PictureAtlas {
public:
    static constexpr int kCell = 128;
    static constexpr int kPadding = 4; // transparent pixels round each cell, against bleeding
    static constexpr int kColumns = 6;

    PictureAtlas();

    const dusk::Image& image() const { return image_; }
    const PictureRegion& region(Picture picture) const { return regions_[static_cast<std::size_t>(picture)]; }

    void setTexture(TextureHandle texture) { texture_ = texture; }
    TextureHandle texture() const { return texture_; }

private:
    dusk::Image image_;
    std::array<PictureRegion, kPictureCount> regions_{};
    TextureHandle texture_;
};

} // namespace dusk::ui
