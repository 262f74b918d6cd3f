/*
 * Draws small scenes offscreen and judges the returned pixels, so lighting, fog, camera layers,
 * overlay, particles and text are checked by what ends up in the picture. The fixture owns one
 * draw list, seen from a camera at the origin, and one box mesh that is scaled into walls. A test
 * fills the list, renders it, and compares mean brightness or single pixels, mostly against a
 * second render with one thing changed. The list persists between renders within a test, so later
 * renders still include whatever was added before.
 */
#include "GlTestContext.h"

#include "platform/base/Log.h"
#include "platform/render/MeshPrimitives.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <gmock/gmock.h>

namespace dusk::test {
namespace {

// The tests name pixels directly, with (64, 64) as the centre of the view, so a new size means new
// coordinates throughout.
constexpr glm::ivec2 kSize{128, 128};
// The fixture masks this layer out of the main camera, so an object on it shows only through a
// camera whose mask has bit 8 set.
constexpr int kHeldLayer = 8;

// Mean grey level (0..255) of a square of pixels centred at (x, y).
float brightness(const Image& img, int x, int y, int half = 4) {
    float sum = 0.0f;
    int n = 0;
    // Both ends are included: half = 4 gives 9 by 9, or 81 pixels. Nothing is clamped here, so the
    // centre must lie at least `half` pixels inside the image.
    for (int py = y - half; py <= y + half; ++py) {
        for (int px = x - half; px <= x + half; ++px) {
            const std::uint8_t* p = img.at(px, py);
            sum += (p[0] + p[1] + p[2]) / 3.0f;
            ++n;
        }
    }
    return sum / static_cast<float>(n);
}

glm::vec3 pixel(const Image& img, int x, int y) {
    const std::uint8_t* p = img.at(x, y);
    return {p[0], p[1], p[2]};
}

class RendererTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns to this function, so it has to be
        // checked before the renderer is used.
        if (IsSkipped() || HasFatalFailure()) return;
        box_ = renderer().createMesh(makeBox({1, 1, 1}), "unit box");
        list_.camera.position = {0, 0, 0};
        list_.camera.aspect = 0.0f;
        // Every bit is set except bit 8, the held layer.
        list_.camera.cullingMask = ~(1u << kHeldLayer);
        list_.ambient = {0.02f, 0.02f, 0.02f};
        wallMaterial_.colour = {0.7f, 0.7f, 0.7f, 1.0f};
    }
    void TearDown() override {
        if (box_) renderer().destroyMesh(box_);
        // The anti-aliasing test turns this on and may end early at an assertion, so it is reset
        // here rather than in the test body.
        renderer().setAntiAliasing(0);
    }

    // A wall facing the camera, `size` metres square, `distance` ahead.
    void addWall(float distance, const Material* material, float size = 40.0f) {
        // The scale applies to the box first and the move second, so `distance` is not multiplied
        // by `size`.
        glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, distance}), {size, size, 0.1f});
        // The list takes a pointer to the material: it must outlive the renders, and a change made
        // to it later shows in the next one.
        list_.renderers.push_back({box_, material, world, 0, true});
    }

    Image render() {
        Image img;
        // ASSERT_TRUE cannot be used in a function that returns a value, so after a failed render
        // the test carries on with whatever is in `img`.
        EXPECT_TRUE(renderer().renderToImage(list_, kSize, img));
        return img;
    }

    MeshHandle box_;
    DrawList list_;
    Material wallMaterial_;
};

TEST_F(RendererTest, FlashlightBrightensTheCentreOfTheView) {
    addWall(4.0f, &wallMaterial_);
    // Taken before the flashlight is set, so this is the wall under the fixture's faint ambient
    // light alone.
    float darkCentre = brightness(render(), 64, 64);

    list_.flashlight = {.enabled = true, .position = {0, 0, 0}, .direction = {0, 0, 1}, .intensity = 8.0f,
                        .range = 12.0f, .angle = 40.0f};
    Image lit = render();
    float centre = brightness(lit, 64, 64);
    // This sample is 56 pixels from the centre on both axes, about 79 along the diagonal, while
    // the halfway sample below is only 22 away.
    float corner = brightness(lit, 8, 8);

    EXPECT_GT(centre, darkCentre + 80.0f);
    EXPECT_GT(centre, corner + 60.0f) << "the light is a cone, not a flood";
    // The soft edge: halfway out from the centre is lit, but less than the centre.
    float halfway = brightness(lit, 64, 64 - 22);
    EXPECT_GT(halfway, corner);
}

TEST_F(RendererTest, FogDarkensAFarWallMoreThanANearOne) {
    // Full ambient light makes the wall bright without any lamp, so distance alone does not darken
    // it and the difference left is the fog's.
    list_.ambient = {1.0f, 1.0f, 1.0f};
    struct Case {
        FogMode mode;
        float density;
    };
    // By the usual formulas, the share of wall colour left at 12 m is e^-(0.15*12)^2, about 0.04,
    // and e^-(0.25*12), about 0.05. At 1 m it is about 0.98 and 0.78, which is why the near limit
    // is looser than "unchanged".
    for (Case c : {Case{FogMode::ExponentialSquared, 0.15f}, Case{FogMode::Exponential, 0.25f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto wallAt = [&](float distance, bool fog) {
            list_.renderers.clear();
            // The wall grows with distance, 48 m wide at 12 m and 4 m at 1 m, so it covers the
            // same part of the view in both renders.
            addWall(distance, &wallMaterial_, distance * 4.0f);
            list_.fog = {fog ? c.mode : FogMode::Off, c.density, {0.0f, 0.0f, 0.0f}};
            return brightness(render(), 64, 64);
        };
        float farClear = wallAt(12.0f, false), farFogged = wallAt(12.0f, true);
        float nearClear = wallAt(1.0f, false), nearFogged = wallAt(1.0f, true);
        EXPECT_GT(farClear, 60.0f);
        EXPECT_LT(farFogged, farClear * 0.5f);
        EXPECT_GT(nearFogged, nearClear * 0.8f);
    }
}

TEST_F(RendererTest, HeldObjectPassDrawsOverANearerWall) {
    Material red, green;
    red.shader = green.shader = ShaderKind::UnlitTexture;
    red.colour = {1, 0, 0, 1};
    green.colour = {0, 1, 0, 1};
    addWall(0.3f, &red);
    // The green box is centred at 0.6 m, behind the red wall at 0.3 m, so a depth test shared with
    // the wall would hide it.
    glm::mat4 held = glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 0.6f}), glm::vec3(0.2f));
    list_.renderers.push_back({box_, &green, held, kHeldLayer, true});

    // Copying the main camera gives both passes the same view; only the layer mask then differs.
    list_.heldCamera = list_.camera;
    list_.heldCamera.cullingMask = 1u << kHeldLayer;
    list_.heldCamera.enabled = true;
    Image withHeld = render();
    EXPECT_GT(pixel(withHeld, 64, 64).g, 200.0f);
    EXPECT_LT(pixel(withHeld, 64, 64).r, 40.0f);
    EXPECT_GT(pixel(withHeld, 5, 5).r, 200.0f) << "the wall still fills the rest of the view";

    list_.heldCamera.enabled = false;
    Image withoutHeld = render();
    EXPECT_GT(pixel(withoutHeld, 64, 64).r, 200.0f) << "the main camera does not draw the held layer";
}

TEST_F(RendererTest, UnlitColourComesOutAsTheSameSrgbValue) {
    // Colours go to linear light for shading and back for display.
    Material grey;
    grey.shader = ShaderKind::UnlitTexture;
    grey.colour = {0.5f, 0.25f, 0.75f, 1.0f};
    addWall(2.0f, &grey);
    glm::vec3 p = pixel(render(), 64, 64);
    // Half of 255 is 127.5, and the other channels give 63.75 and 191.25. If one of the two
    // conversions were missing, 0.5 would come out near 55 or 188, far outside the tolerance.
    EXPECT_NEAR(p.r, 128.0f, 2.5f);
    EXPECT_NEAR(p.g, 64.0f, 2.5f);
    EXPECT_NEAR(p.b, 191.0f, 2.5f);
}

TEST_F(RendererTest, DarknessVariantIsDarkerThanLit) {
    list_.flashlight = {.enabled = true, .direction = {0, 0, 1}, .intensity = 8.0f, .range = 12.0f, .angle = 60.0f};
    addWall(3.0f, &wallMaterial_);
    float lit = brightness(render(), 64, 64);
    // The wall already in the list points at this material, so the second render picks up the new
    // shader without adding the wall again.
    wallMaterial_.shader = ShaderKind::LitDarkness;
    float dark = brightness(render(), 64, 64);
    EXPECT_LT(dark, lit * 0.8f);
    EXPECT_GT(dark, 5.0f) << "darker, not black";
}

TEST_F(RendererTest, PointLightReachEndsAtItsRange) {
    // With no ambient light, brightness on the wall can come only from the point light.
    list_.ambient = {0, 0, 0};
    addWall(3.0f, &wallMaterial_);
    list_.pointLights.push_back({{0, 0, 2.0f}, {1, 1, 1}, 3.0f, 1.5f});
    Image img = render();
    EXPECT_GT(brightness(img, 64, 64), 60.0f);
    EXPECT_LT(brightness(img, 8, 64), 3.0f) << "beyond the range the wall is unlit";
}

TEST_F(RendererTest, OverlayDrawsRectanglesClipsAndText) {
    const Font& font = renderer().font();
    list_.overlay.rect({10, 20, 30, 40}, {1, 0, 0, 1});
    list_.overlay.rect({60, 20, 30, 40}, {1, 1, 1, 0.4f});  // a translucent panel
    // The clip covers x from 0 to 20 while the bar runs the full width at y 70 to 90, so (10, 80)
    // is painted and (40, 80) is not.
    list_.overlay.pushClip({0, 0, 20, 128});
    list_.overlay.rect({0, 70, 128, 20}, {0, 0, 1, 1});
    list_.overlay.popClip();
    float width = list_.overlay.text(font, {4, 100}, "Hola", 20.0f, {1, 1, 1, 1});
    Image img = render();

    EXPECT_GT(pixel(img, 15, 25).r, 250.0f);
    EXPECT_LT(pixel(img, 5, 5).r, 5.0f);
    EXPECT_GT(pixel(img, 10, 80).b, 250.0f);
    EXPECT_LT(pixel(img, 40, 80).b, 5.0f) << "the clip rectangle cuts the bar";
    EXPECT_EQ(img.at(70, 30)[3], 255) << "a capture stays opaque under a translucent panel";

    int inside = 0, outside = 0;
    for (int y = 100; y < 124; ++y) {
        for (int x = 0; x < 128; ++x) {
            // Only bright pixels count as text. The accepted columns start at the text's x of 4
            // and end at the returned width plus one pixel for rounding, so this also checks that
            // width against what was drawn.
            if (pixel(img, x, y).g < 128.0f) continue;
            (x >= 4 && x <= 4 + static_cast<int>(width) + 1 ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

TEST_F(RendererTest, AntiAliasingSoftensEdges) {
    Material white;
    white.shader = ShaderKind::UnlitTexture;
    // The tilt makes the edges cross the pixel grid at a slant, which leaves many partly covered
    // pixels for multisampling to blend.
    glm::mat4 tilted = glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0, 3}), glm::radians(20.0f), {0, 0, 1});
    list_.renderers.push_back({box_, &white, tilted, 0, true});
    auto partialPixels = [&] {
        Image img = render();
        int n = 0;
        for (int y = 0; y < kSize.y; ++y)
            for (int x = 0; x < kSize.x; ++x) n += pixel(img, x, y).r > 40.0f && pixel(img, x, y).r < 215.0f;
        return n;
    };
    int hard = partialPixels();
    renderer().setAntiAliasing(4);
    // Reads back the setting in effect, since comparing edges would mean nothing if the renderer
    // had stayed at one sample.
    ASSERT_GT(renderer().antiAliasing(), 1);
    EXPECT_GT(partialPixels(), hard + 50);
}

TEST_F(RendererTest, ParticlesGlowAndClearAway) {
    ParticleSettings s;
    s.burst = 30;
    // With no rate and no speed, the burst of 30 is all there is and it stays around the emitter.
    s.rate = 0.0f;
    s.speed = 0.0f;
    s.emitRadius = 0.3f;
    s.startSize = s.endSize = 0.15f;
    s.startColour = s.endColour = {1, 1, 1, 1};
    ParticleEmitter sparks(s);
    sparks.position = {0, 0, 2};
    sparks.play();
    list_.particles.push_back(&sparks);
    EXPECT_GT(brightness(render(), 64, 64, 20), 10.0f);
    // The list holds a pointer to the emitter, so clearing it is enough to empty the next render.
    sparks.clear();
    EXPECT_LT(brightness(render(), 64, 64, 20), 1.0f);
}

TEST_F(RendererTest, WorldTextWritesOnAPlateReadableFromTheFront) {
    list_.ambient = {1, 1, 1};
    addWall(1.0f, &wallMaterial_);
    Image plain = render();
    TextDraw text;
    text.text = "L"; // its stem is on the left and its bar at the bottom
    text.world = glm::translate(glm::mat4(1.0f), {0, -0.15f, 0.9f});
    text.size = 0.4f;
    text.colour = {0, 0, 0, 1};
    list_.texts.push_back(text);
    Image written = render();

    // The bounds start inside out, so the first inked pixel sets both corners. With no ink the
    // width is -1 - 128 = -129 and the assertion below fails.
    glm::ivec2 lo(kSize), hi(-1);
    auto inked = [&](int x, int y) { return pixel(plain, x, y).r - pixel(written, x, y).r > 60.0f; };
    for (int y = 0; y < kSize.y; ++y)
        for (int x = 0; x < kSize.x; ++x)
            if (inked(x, y)) {
                lo = glm::min(lo, glm::ivec2(x, y));
                hi = glm::max(hi, glm::ivec2(x, y));
            }
    ASSERT_GT(hi.x - lo.x, 10) << "the letter is drawn";
    auto count = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += inked(x, y);
        return n;
    };
    // Ink is compared between opposite quarters of the letter's own bounding box, so its exact
    // place on the wall does not matter. Rows count downwards, so the quarter ending at hi.y is
    // the bottom one.
    int qx = (hi.x - lo.x) / 4, qy = (hi.y - lo.y) / 4;
    EXPECT_GT(count(lo.x, lo.x + qx, lo.y, hi.y), 2 * count(hi.x - qx, hi.x, lo.y, hi.y)) << "mirrored";
    EXPECT_GT(count(lo.x, hi.x, hi.y - qy, hi.y), 2 * count(lo.x, hi.x, lo.y, lo.y + qy)) << "upside down";
}

TEST_F(RendererTest, MalformedMeshIsRefusedWithItsName) {
    LogCapture log;
    MeshData bad = makeBox({1, 1, 1});
    // Three indices are added to keep whole triangles, leaving the out-of-range 999 as the only
    // fault.
    bad.indices.push_back(999);
    bad.indices.push_back(0);
    bad.indices.push_back(1);
    MeshHandle h = renderer().createMesh(bad, "broken chair");
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.contains("broken chair"));
    EXPECT_TRUE(log.contains("999"));
}

TEST_F(RendererTest, ShadersAlsoBuildAsGlslEs300) {
    if (!epoxy_has_gl_extension("GL_ARB_ES3_compatibility")) GTEST_SKIP() << "driver cannot compile GLSL ES here";
    RendererConfig es;
    es.dialect = GlslDialect::Es300;
    LogCapture log;
    std::unique_ptr<Renderer> esRenderer = Renderer::create(es);
    EXPECT_TRUE(esRenderer) << (log.lines().empty() ? "" : log.lines().back().text);
    // Still draws: a lit wall under the flashlight.
    if (esRenderer) {
        DrawList list;
        // The mesh is made by this renderer because box_ belongs to the fixture's one.
        MeshHandle box = esRenderer->createMesh(makeBox({10, 10, 0.1f}), "wall");
        Material m;
        list.renderers.push_back({box, &m, glm::translate(glm::mat4(1.0f), {0, 0, 3}), 0, true});
        list.flashlight = {.enabled = true, .direction = {0, 0, 1}, .intensity = 8.0f};
        Image img;
        ASSERT_TRUE(esRenderer->renderToImage(list, kSize, img));
        EXPECT_GT(brightness(img, 64, 64), 80.0f);
    }
}

} // namespace
} // namespace dusk::test
