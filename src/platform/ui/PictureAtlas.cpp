/*
 * Paints every picture into one transparent RGBA image at construction and records where each
 * landed, so region() is a plain array lookup by enum value.
 */
#include "platform/ui/PictureAtlas.h"

#include "platform/ui/IconPainter.h"

#include <algorithm>

namespace dusk::ui {

PictureAtlas::PictureAtlas() {
    constexpr int stride = kCell + 2 * kPadding;
    // Rounds up so a part-filled last row still gets space: 22 pictures in 6 columns need 4 rows.
    constexpr int rows = (kPictureCount + kColumns - 1) / kColumns;
    image_ = dusk::Image(kColumns * stride, rows * stride, 4);
    std::fill(image_.pixels.begin(), image_.pixels.end(), std::uint8_t{0});
    const float w = static_cast<float>(image_.width), h = static_cast<float>(image_.height);
    for (int i = 0; i < kPictureCount; ++i) {
        const auto picture = static_cast<Picture>(i);
        // Skips the cell's own padding: picture 7 is in column 1, row 1, so both x0 and y0 are 136
        // + 4 = 140.
        const int x0 = (i % kColumns) * stride + kPadding, y0 = (i / kColumns) * stride + kPadding;
        const dusk::Image icon = paintIcon(picture, kCell);
        for (int y = 0; y < kCell; ++y) std::copy_n(icon.at(0, y), kCell * 4, image_.at(x0, y0 + y));
        PictureRegion& r = regions_[static_cast<std::size_t>(i)];
        r.uv = {static_cast<float>(x0) / w, static_cast<float>(y0) / h, kCell / w, kCell / h};
        r.uvBorder = glm::vec2(kCell / w, kCell / h) * iconSliceBorder(picture);
    }
}

} // namespace dusk::ui
