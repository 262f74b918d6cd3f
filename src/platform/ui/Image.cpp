/*
 * Draws one UI image as a single quad, a nine-quad sliced box or a plain rectangle. paint() starts
 * from the laid-out screen rectangle, picks a texture source and its uv window, then shrinks both
 * for aspect and fill before it chooses the draw call. The steps build on each other: the fill
 * cuts the rectangle that the aspect fit has already narrowed.
 */
#include "platform/ui/Image.h"

#include "platform/ui/PictureAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPaint.h"

namespace dusk::ui {

void Image::describe(TypeBuilder<Image>& t) {
    describeGraphic(t);
    t.field("picture", &Image::picture)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount_)
        .field("preserveAspect", &Image::preserveAspect)
        .field("sliceBorder", &Image::sliceBorder);
}

namespace {

// The nine quads of a sliced picture: corners of `border` pixels keep
// `uvBorder` of the picture, edges and middle stretch.
void drawSliced(Batch2D& batch, const Rect& r, TextureHandle tex, const Rect& uv, float border, glm::vec2 uvBorder,
                const glm::vec4& colour) {
    // A border wider than half the rectangle would make opposite corners overlap. In a rectangle
    // 20 pixels wide, a border of 16 becomes 10 and the middle column has no width.
    border = std::min({border, r.width * 0.5f, r.height * 0.5f});
    const float xs[4] = {r.x, r.x + border, r.x + r.width - border, r.x + r.width};
    const float ys[4] = {r.y, r.y + border, r.y + r.height - border, r.y + r.height};
    // The uv corners keep their full size even when the border was clamped, so a small box
    // squeezes its corners rather than cropping them.
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.x + uv.width - uvBorder.x, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.y + uv.height - uvBorder.y, uv.y + uv.height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Drops the empty middle strips that the clamp above can leave, and every quad when
            // the border is zero or less except the middle one.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            batch.image({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, tex, colour,
                        {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
        }
    }
}

} // namespace

void Image::paint(UiPaint& p, const UiNode& node) const {
    Rect r = node.rect->screenRect();
    const glm::vec4 c = paintColour(node.alpha);
    if (c.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;

    TextureHandle tex = texture_;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec2 uvBorder(0.0f);
    float aspect = textureAspect_;
    // A texture set by code wins over the atlas. It also leaves uvBorder at zero, which later
    // keeps it out of the sliced path.
    if (!tex && picture != Picture::None && p.atlas != nullptr) {
        const PictureRegion& region = p.atlas->region(picture);
        tex = p.atlas->texture();
        uv = region.uv;
        uvBorder = region.uvBorder;
        // Atlas cells are square, so textureAspect_ does not apply to them.
        aspect = 1.0f;
    }
    if (preserveAspect && type != ImageType::Sliced) {
        // Fits the largest rectangle of the wanted aspect and centres it: 200 by 100 with aspect 1
        // gives 100 by 100, moved 50 to the right.
        float w = std::min(r.width, r.height * aspect), h = w / aspect;
        r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
    }
    if (type == ImageType::Filled) {
        const float f = fillAmount_;
        if (f <= 0.0f) return;
        // The rectangle and the uv window are cut by the same fraction, so the picture is revealed
        // and not squashed. With 0.25 from the far side, a width of 200 starts 150 further right
        // and is 50 wide, and uv.x moves by 0.75 of its width.
        const bool fromFar = fillOrigin == 1;
        if (fillMethod == FillMethod::Horizontal) {
            if (fromFar) {
                r.x += r.width * (1.0f - f);
                uv.x += uv.width * (1.0f - f);
            }
            r.width *= f;
            uv.width *= f;
        } else {
            // Screen and picture rows both run top-down; "bottom" is the far end.
            if (!fromFar) {
                r.y += r.height * (1.0f - f);
                uv.y += uv.height * (1.0f - f);
            }
            r.height *= f;
            uv.height *= f;
        }
    }
    // Also reached when the atlas has no texture set yet; the fill and aspect changes to r still
    // apply.
    if (!tex) {
        p.batch.rect(r, c);
    } else if (type == ImageType::Sliced && uvBorder.x > 0.0f) {
        // sliceBorder is in canvas units, so it is scaled to pixels here, because drawSliced works
        // in screen pixels.
        drawSliced(p.batch, r, tex, uv, sliceBorder * p.scale * node.rect->worldScale().y, uvBorder, c);
    } else {
        p.batch.image(r, tex, c, uv);
    }
}

} // namespace dusk::ui
