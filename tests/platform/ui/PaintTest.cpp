/*
 * Paints canvases into a 2D batch and reads the quads back, without a GPU. Elements are turned
 * into vertices, four to a quad, so counts, x extents, colours and texture coordinates tell what
 * was drawn and in which order. The tests change a property and paint again with no frame in
 * between, so the painter has to work from the current state.
 */
#include "UiTestBase.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureAtlas.h"

namespace dusk::ui::test {
namespace {

class PaintTest : public UiTest {
protected:
    // A handle set by hand is enough here, as it is only compared with the one in the draw
    // commands.
    PaintTest() { atlas.setTexture(TextureHandle{9}); }
    Image* image(SceneObject* canvas, const char* name, glm::vec4 colour) {
        // Each image covers x 100 to 300 on the canvas, which the extents expected below are based
        // on.
        SceneObject* o = fixture::element(runtime, &canvas->transform(), name, {0, 0}, {0, 0}, {0, 0}, {100, 100},
                                          {200, 100});
        auto* i = o->addComponent<Image>();
        i->colour = colour;
        return i;
    }
    void paint() {
        // Clearing first makes the counts those of a single paint.
        batch.clear();
        painter.paint(ui, batch);
    }
    // The x extent and colour of the n-th quad.
    std::pair<float, float> quadX(std::size_t n) const {
        // Vertices 0 and 2 of a quad are opposite corners, so their x values are its left and
        // right edges.
        return {batch.vertices()[n * 4].position.x, batch.vertices()[n * 4 + 2].position.x};
    }
    std::uint32_t quadColour(std::size_t n) const { return batch.vertices()[n * 4].colour; }

    PictureAtlas atlas;
    // The painter holds a pointer to the atlas, which is declared above it and so is built first
    // and destroyed last.
    CanvasPainter painter{nullptr, &atlas};
    Batch2D batch;
};

TEST_F(PaintTest, CanvasesDrawInSortingOrderAndOnlyWhenLive) {
    SceneObject* top = fixture::canvas(runtime, "Top", 5);
    SceneObject* bottom = fixture::canvas(runtime, "Bottom", 1);
    image(top, "Red", {1, 0, 0, 1});
    image(bottom, "Green", {0, 1, 0, 1});
    paint();
    // Two images of one quad each.
    ASSERT_EQ(batch.vertices().size(), 8u);
    EXPECT_EQ(quadColour(0), Batch2D::packColour({0, 1, 0, 1})) << "the lower sorting order first";
    EXPECT_EQ(quadColour(1), Batch2D::packColour({1, 0, 0, 1}));

    bottom->getComponent<Canvas>()->sortingOrder = 9;
    paint();
    EXPECT_EQ(quadColour(0), Batch2D::packColour({1, 0, 0, 1})) << "a changed order applies at once";

    top->getComponent<Canvas>()->setEnabled(false);
    paint();
    EXPECT_EQ(batch.vertices().size(), 4u);
    // Switching off the canvas component and deactivating its object are separate ways to hide it,
    // and both must stop the drawing.
    bottom->setActive(false);
    paint();
    EXPECT_TRUE(batch.empty());
}

TEST_F(PaintTest, GroupOpacityAndFillAmountShapeWhatIsDrawn) {
    SceneObject* c = fixture::canvas(runtime, "C", 0);
    Image* bar = image(c, "Bar", {1, 1, 1, 1});
    bar->type = ImageType::Filled;
    bar->setFillAmount(0.25f);
    paint();
    // A quarter of 200 is 50, so the bar runs from 100 to 150.
    EXPECT_EQ(quadX(0), std::make_pair(100.0f, 150.0f));
    // The other origin fills from the right end: 300 - 50 = 250.
    bar->fillOrigin = 1;
    paint();
    EXPECT_EQ(quadX(0), std::make_pair(250.0f, 300.0f));
    bar->setFillAmount(-3.0f);
    paint();
    EXPECT_TRUE(batch.empty()) << "fill is clamped to 0..1";

    bar->setFillAmount(1.0f);
    auto* group = c->addComponent<CanvasGroup>();
    group->setAlpha(0.5f);
    paint();
    // The group's alpha multiplies into the image's own, 1 * 0.5, and leaves the colour channels
    // alone.
    EXPECT_EQ(quadColour(0), Batch2D::packColour({1, 1, 1, 0.5f}));
    group->setAlpha(0.0f);
    paint();
    // Fully transparent elements add no vertices at all.
    EXPECT_TRUE(batch.empty());
}

TEST_F(PaintTest, PicturesComeFromTheAtlasAndSlicedOnesKeepTheirCorners) {
    SceneObject* c = fixture::canvas(runtime, "C", 0);
    Image* panel = image(c, "Panel", {1, 1, 1, 1});
    panel->picture = Picture::Panel;
    panel->type = ImageType::Sliced;
    panel->sliceBorder = 20.0f;
    paint();
    // The nine slices share the atlas texture, so they fit into one draw command.
    ASSERT_EQ(batch.commands().size(), 1u);
    EXPECT_EQ(batch.commands()[0].texture, atlas.texture());
    EXPECT_EQ(batch.vertices().size(), 9u * 4u) << "nine slices";
    // The border is 20 units wide, so the first corner covers 100 to 120 however wide the panel
    // is.
    EXPECT_EQ(quadX(0), std::make_pair(100.0f, 120.0f)) << "a corner keeps its border";
    const PictureRegion& r = atlas.region(Picture::Panel);
    EXPECT_FLOAT_EQ(batch.vertices()[0].uv.x, r.uv.x);
    // On the texture side the corner spans the region's own border, which is independent of
    // sliceBorder; the two together stretch the corner to the wanted size.
    EXPECT_FLOAT_EQ(batch.vertices()[2].uv.x, r.uv.x + r.uvBorder.x);
}

} // namespace
} // namespace dusk::ui::test
