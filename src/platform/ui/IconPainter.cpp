/*
 * Rasterises icons from signed distance functions, negative inside a shape and positive outside. A
 * few primitives are combined into pictures: std::min joins shapes, std::max intersects them and
 * cut removes one from another. For each pixel, paintIcon maps the centre into the icon square,
 * asks distance for the chosen picture and turns the result into alpha.
 */
#include "platform/ui/IconPainter.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace dusk::ui {

namespace {

using glm::vec2;

// Signed distances in the icon's own square, -1..1 with y up.
float circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
// The width straddles the radius: r 0.62 with width 0.14 covers 0.55 to 0.69.
float ring(vec2 p, vec2 c, float r, float width) { return std::abs(glm::length(p - c) - r) - width * 0.5f; }
float segment(vec2 p, vec2 a, vec2 b, float width) {
    vec2 pa = p - a, ba = b - a;
    // Clamping the projection to the ends gives round caps. The two ends must differ, or this
    // divides by zero.
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - width * 0.5f;
}
// The half extents include the rounding, so radius should not exceed the smaller one. For half
// 0.94 and radius 0.5, the point (0.94, 0) gives q = (0.5, -0.44) and a distance of 0, right on
// the edge.
float box(vec2 p, vec2 c, vec2 half, float radius) {
    vec2 q = glm::abs(p - c) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    vec2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
    vec2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
    vec2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
    // The sign of the winding, so the corners may be given in either order.
    float s = e0.x * e2.y - e0.y * e2.x > 0.0f ? 1.0f : -1.0f;
    // Tracks two minima separately: x is the squared distance to the nearest edge, y is positive
    // only when the point is on the inner side of all three.
    vec2 d = glm::min(glm::min(vec2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                               vec2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                      vec2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -std::sqrt(d.x) * (d.y > 0.0f ? 1.0f : -1.0f);
}
float cut(float shape, float hole) { return std::max(shape, -hole); }

// Subtracting 0.06 grows the triangle by that much and rounds its corners.
float arrowUp(vec2 p) { return triangle(p, {0.0f, 0.72f}, {-0.7f, -0.5f}, {0.7f, -0.5f}) - 0.06f; }

float hand(vec2 p) {
    float d = box(p, {0.02f, -0.28f}, {0.44f, 0.42f}, 0.22f);
    const float xs[4] = {-0.31f, -0.09f, 0.13f, 0.35f};
    const float tops[4] = {0.52f, 0.7f, 0.68f, 0.5f};
    // Fingers start at -0.1, inside the palm whose top is at 0.14, so they join without a seam.
    // They stand 0.22 apart and are 0.19 wide, which leaves narrow gaps.
    for (int i = 0; i < 4; ++i) d = std::min(d, segment(p, {xs[i], -0.1f}, {xs[i], tops[i]}, 0.19f));
    return std::min(d, segment(p, {-0.3f, -0.38f}, {-0.74f, 0.06f}, 0.21f));
}

float bag(vec2 p) {
    float body = box(p, {0.0f, -0.22f}, {0.72f, 0.55f}, 0.22f);
    // The second term keeps only the part of the ring above 0.33, the top of the body.
    float handle = std::max(ring(p, {0.0f, 0.33f}, 0.34f, 0.14f), 0.33f - p.y);
    float seam = segment(p, {-0.72f, 0.02f}, {0.72f, 0.02f}, 0.08f);
    float clasp = box(p, {0.0f, 0.02f}, {0.12f, 0.1f}, 0.03f);
    // The clasp is added after the seam is cut, otherwise the seam would slice through it.
    return std::min(cut(std::min(body, handle), seam), clasp);
}

float key(vec2 p) {
    float bow = ring(p, {-0.45f, 0.0f}, 0.3f, 0.16f);
    float shaft = segment(p, {-0.15f, 0.0f}, {0.78f, 0.0f}, 0.14f);
    float teeth = std::min(segment(p, {0.5f, 0.0f}, {0.5f, -0.28f}, 0.12f), segment(p, {0.7f, 0.0f}, {0.7f, -0.22f}, 0.12f));
    return std::min({bow, shaft, teeth});
}

float bottle(vec2 p) {
    float body = box(p, {0.0f, -0.3f}, {0.42f, 0.5f}, 0.16f);
    float neck = box(p, {0.0f, 0.36f}, {0.16f, 0.22f}, 0.04f);
    float cork = box(p, {0.0f, 0.66f}, {0.2f, 0.1f}, 0.04f);
    float label = box(p, {0.0f, -0.32f}, {0.26f, 0.18f}, 0.03f);
    // The label is a hole, so the background shows through it.
    return cut(std::min({body, neck, cork}), label);
}

float note(vec2 p) {
    float sheet = box(p, {0.0f, 0.0f}, {0.56f, 0.74f}, 0.06f);
    // Starts as a distance outside any line, so the first segment replaces it near the strokes.
    float lines = 1.0f;
    for (int i = 0; i < 4; ++i) {
        const float y = 0.42f - 0.26f * static_cast<float>(i);
        lines = std::min(lines, segment(p, {-0.34f, y}, {i == 3 ? 0.1f : 0.34f, y}, 0.07f));
    }
    return cut(sheet, lines);
}

// An eye: what the hint icons over objects show.
float eye(vec2 p) {
    // Two unit circles shifted by 0.62 overlap in a lens that reaches 0.38 above and below the
    // centre.
    float lids = std::max(circle(p, {0.0f, -0.62f}, 1.0f), circle(p, {0.0f, 0.62f}, 1.0f));
    float white = cut(lids, circle(p, {0.0f, 0.0f}, 0.34f));
    return std::min(white, circle(p, {0.0f, 0.0f}, 0.2f));
}

float distance(Picture picture, vec2 p) {
    switch (picture) {
    // Inside everywhere, so the picture is a solid white square.
    case Picture::None: return -1.0f;
    case Picture::Reticle: return circle(p, {0, 0}, 0.16f);
    case Picture::ReticleActive: return std::min(circle(p, {0, 0}, 0.12f), ring(p, {0, 0}, 0.62f, 0.14f));
    case Picture::ReticleUnavailable:
        return std::min(ring(p, {0, 0}, 0.62f, 0.14f), segment(p, {-0.44f, -0.44f}, {0.44f, 0.44f}, 0.14f));
    case Picture::Hand: return hand(p);
    case Picture::Bag: return bag(p);
    case Picture::ArrowUp: return arrowUp(p);
    case Picture::ArrowDown: return arrowUp({p.x, -p.y});
    // The point is turned, not the shape: the left tip (-0.72, 0) maps to (0, 0.72), the tip of
    // the up arrow.
    case Picture::ArrowLeft: return arrowUp({p.y, -p.x});
    case Picture::ArrowRight: return arrowUp({p.y, p.x});
    case Picture::Circle: return circle(p, {0, 0}, 0.94f);
    case Picture::Ring: return ring(p, {0, 0}, 0.84f, 0.12f);
    case Picture::Panel: return box(p, {0, 0}, {0.94f, 0.94f}, 0.5f);
    case Picture::Check:
        return std::min(segment(p, {-0.58f, 0.02f}, {-0.16f, -0.44f}, 0.2f),
                        segment(p, {-0.16f, -0.44f}, {0.62f, 0.5f}, 0.2f));
    case Picture::Cross:
        return std::min(segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.2f),
                        segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, 0.2f));
    case Picture::Menu: {
        float d = segment(p, {-0.6f, 0.45f}, {0.6f, 0.45f}, 0.16f);
        d = std::min(d, segment(p, {-0.6f, 0.0f}, {0.6f, 0.0f}, 0.16f));
        return std::min(d, segment(p, {-0.6f, -0.45f}, {0.6f, -0.45f}, 0.16f));
    }
    case Picture::Flashlight: {
        float body = box(p, {-0.22f, 0.0f}, {0.5f, 0.17f}, 0.07f);
        float head = box(p, {0.42f, 0.0f}, {0.16f, 0.32f}, 0.07f);
        float beam = std::min(segment(p, {0.7f, 0.3f}, {0.88f, 0.5f}, 0.08f),
                              segment(p, {0.7f, -0.3f}, {0.88f, -0.5f}, 0.08f));
        // The beam is joined last, so the hole is cut from the body and head only.
        return std::min(cut(std::min(body, head), circle(p, {-0.25f, 0.0f}, 0.07f)), beam);
    }
    case Picture::Crouch:
        return std::min(std::min(segment(p, {-0.5f, 0.55f}, {0.0f, 0.1f}, 0.18f),
                                 segment(p, {0.0f, 0.1f}, {0.5f, 0.55f}, 0.18f)),
                        segment(p, {-0.62f, -0.45f}, {0.62f, -0.45f}, 0.18f));
    case Picture::Key: return key(p);
    case Picture::Bottle: return bottle(p);
    case Picture::Note: return note(p);
    case Picture::Eye: return eye(p);
    case Picture::Count: break;
    }
    // Outside everywhere, which paints a fully transparent image.
    return 1.0f;
}

} // namespace

dusk::Image paintIcon(Picture picture, int size) {
    dusk::Image img(size, size, 4);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres and flips y, as rows run down while the icon square has y up.
            vec2 p((static_cast<float>(x) + 0.5f) / half - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) / half);
            // Multiplying by half converts the distance to pixels, giving a ramp one pixel wide.
            // At size 64, a point on the edge gets 0.5, and one 1/64 outside gets 0.5 - 32/64 = 0.
            float coverage = std::clamp(0.5f - distance(picture, p) * half, 0.0f, 1.0f);
            std::uint8_t* px = img.at(x, y);
            // Colour stays white even where alpha is 0, so only alpha carries the shape.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(coverage * 255.0f + 0.5f);
        }
    }
    return img;
}

// These fractions follow from the Panel and Circle dimensions in distance and must change with
// them.
float iconSliceBorder(Picture picture) {
    switch (picture) {
    case Picture::Panel: return 0.3f;  // the 0.06 margin and the 0.5 corner radius, over the width of 2, rounded up
    case Picture::Circle: return 0.5f; // sliced, a circle becomes a pill
    default: return 0.0f;
    }
}

} // namespace dusk::ui
