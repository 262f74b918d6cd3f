#pragma once

#include "platform/render/RenderHandles.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Picture.h"

#include <algorithm>

namespace dusk::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

// A picture (or a plain colour) in its element's rectangle. Sliced keeps the
// picture's corners at `sliceBorder` canvas units and stretches the middle;
// Filled shows only `fillAmount` of it, from the left (or bottom) edge, or
// from the right (or top) with fillOrigin 1: a progress bar. A texture set
// by code (a downloaded picture) replaces the painted picture.
class Image : public Graphic {
    DUSK_COMPONENT_OF(Image, Graphic)
public:
    static void describe(TypeBuilder<Image>& t);

    Picture picture = Picture::None;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool preserveAspect = false;
    float sliceBorder = 16.0f;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

    void setTexture(TextureHandle texture, float aspect = 1.0f) {
        texture_ = texture;
        textureAspect_ = aspect;
    }
    TextureHandle texture() const { return texture_; }

    void paint(UiPaint& paint, const UiNode& node) const override;

private:
    float fillAmount_ = 1.0f;
    TextureHandle texture_;
    float textureAspect_ = 1.0f;
};

} // namespace dusk::ui

namespace dusk {
template <>
struct EnumTraits<ui::ImageType> {
    static constexpr std::array<std::string_view, 3> names{"Simple", "Sliced", "Filled"};
};
template <>
struct EnumTraits<ui::FillMethod> {
    static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
};
} // namespace dusk
