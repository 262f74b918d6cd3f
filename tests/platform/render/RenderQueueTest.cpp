/*
 * Feeds hand-made draw lists to the render queue and inspects the passes it builds, without a GPU.
 * The fixture supplies a unit box handle, a material and a camera at its default pose; each test
 * fills the list, calls build() and then reads the world pass, the held pass or the lights. A
 * separate test at the end covers a material's named floats and keywords.
 */
#include "platform/render/RenderQueue.h"

#include "platform/render/MeshPrimitives.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

namespace dusk {
namespace {

class RenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handle is filled in by hand, as no renderer makes one here. The bounds are those of
        // a real unit box, since the queue culls by them.
        box_.id = 1;
        box_.indexCount = 36;
        box_.bounds = makeBox({1, 1, 1}).bounds();
        list_.camera.aspect = 1.0f;
    }
    // The draw points at material_, so it must not outlive the fixture.
    MeshDraw at(glm::vec3 p, int layer = 0) {
        return {box_, &material_, glm::translate(glm::mat4(1.0f), p), layer, true};
    }
    std::vector<glm::vec3> drawnCentres(const RenderPassQueue& pass) {
        std::vector<glm::vec3> out;
        // glm matrices are stored by column, and column 3 of the world matrix holds the
        // translation.
        for (const DrawItem& item : pass.opaque) out.push_back(glm::vec3(item.renderer->world[3]));
        return out;
    }

    MeshHandle box_;
    Material material_;
    DrawList list_;
    RenderQueue queue_;
};

TEST_F(RenderQueueTest, CullsBySwitchLayerAndViewAndSortsFrontToBack) {
    list_.camera.cullingMask = ~(1u << 5);
    // Of these, z = 9, 3 and 5 survive in that submitted order and must come out as 3, 5, 9. The
    // box at z = -4 is behind the camera, the one at z = 6 is on the masked layer 5, and the one
    // added below at z = 4 is disabled.
    list_.renderers = {at({0, 0, 9}), at({0, 0, -4}), at({0, 0, 3}), at({0, 0, 6}, 5), at({0, 0, 5})};
    list_.renderers.push_back(at({0, 0, 4}));
    list_.renderers.back().enabled = false;
    queue_.build(list_, QualitySettings::forLevel(2), 1.0f);
    std::vector<glm::vec3> drawn = drawnCentres(queue_.world());
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].z, 3.0f);
    EXPECT_EQ(drawn[1].z, 5.0f);
    EXPECT_EQ(drawn[2].z, 9.0f);
    // The masked and the disabled box do not enter this count, so it is 1 and not 3.
    EXPECT_EQ(queue_.culledCount(), 1) << "only the box behind the camera was culled by the view";
}

TEST_F(RenderQueueTest, HeldCameraDrawsItsOwnLayers) {
    list_.camera.cullingMask = ~(1u << 8);
    // The copy comes first and the mask and switch after it, so the two cameras differ in nothing
    // else.
    list_.heldCamera = list_.camera;
    list_.heldCamera.cullingMask = 1u << 8;
    list_.heldCamera.enabled = true;
    list_.renderers = {at({0, 0, 4}), at({0, 0, 1}, 8)};
    queue_.build(list_, QualitySettings{}, 1.0f);
    ASSERT_TRUE(queue_.hasHeldPass());
    ASSERT_EQ(queue_.world().opaque.size(), 1u);
    ASSERT_EQ(queue_.held().opaque.size(), 1u);
    EXPECT_EQ(queue_.held().opaque[0].renderer->layer, 8);
}

TEST_F(RenderQueueTest, EachObjectGetsTheStrongestLightsThatReachIt) {
    // Lights 0 and 3 are both 1.5 from the box, so their intensities of 0.2 and 1 decide their
    // order. Light 2 is nearer and stronger than both. Light 1 is the brightest, but it is 10 away
    // with a range of 3.
    list_.renderers = {at({0, 0, 5})};
    // Reaching: strong near (index 2), weak near (0), medium (3); out of range (1).
    list_.pointLights = {{{0, 0, 6.5f}, {1, 1, 1}, 0.2f, 5.0f},
                         {{0, 0, 15.0f}, {1, 1, 1}, 9.0f, 3.0f},
                         {{0, 1.0f, 5.0f}, {1, 1, 1}, 3.0f, 5.0f},
                         {{1.5f, 0, 5.0f}, {1, 1, 1}, 1.0f, 5.0f}};
    struct Case {
        int level;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{0, {2, 3}}, Case{2, {2, 3, 0}}}) {
        queue_.build(list_, QualitySettings::forLevel(c.level), 1.0f);
        const DrawItem& item = queue_.world().opaque.at(0);
        ASSERT_EQ(item.lightCount, c.expected.size()) << "level " << c.level;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // The item's indices refer to the queue's own light list, which may be shorter than
            // the submitted one, so the lights are matched by their distinct positions.
            const PointLight& chosen = queue_.lights()[item.lights[i]];
            EXPECT_EQ(chosen.position, list_.pointLights[static_cast<std::size_t>(c.expected[i])].position)
                << "level " << c.level << " slot " << i;
        }
    }
}

TEST_F(RenderQueueTest, LightsOutsideTheViewAreDropped) {
    // The first light reaches only from z = -23 to z = -17, wholly behind the camera.
    list_.pointLights = {{{0, 0, -20}, {1, 1, 1}, 1.0f, 3.0f}, {{0, 0, 5}, {1, 1, 1}, 1.0f, 3.0f}};
    queue_.build(list_, QualitySettings{}, 1.0f);
    ASSERT_EQ(queue_.lights().size(), 1u);
    EXPECT_EQ(queue_.lights()[0].position.z, 5.0f);
}

TEST_F(RenderQueueTest, SteadyFrameReusesItsStorage) {
    for (int i = 0; i < 50; ++i) list_.renderers.push_back(at({0, 0, 2.0f + i}));
    queue_.build(list_, QualitySettings{}, 1.0f);
    // An unchanged address after the second build shows that the array was refilled in place and
    // not allocated again.
    const DrawItem* first = queue_.world().opaque.data();
    queue_.build(list_, QualitySettings{}, 1.0f);
    EXPECT_EQ(queue_.world().opaque.data(), first);
}

TEST(MaterialTest, FloatsAndKeywordsByName) {
    Material m;
    EXPECT_EQ(m.getFloat("_SpecularHighlights", 1.0f), 1.0f);
    m.setFloat("_SpecularHighlights", 0.0f);
    m.setFloat("_SpecularHighlights", 0.25f);
    EXPECT_EQ(m.getFloat("_SpecularHighlights", 1.0f), 0.25f);
    EXPECT_TRUE(m.hasFloat("_SpecularHighlights"));
    m.enableKeyword("_GLOSSYREFLECTIONS_OFF");
    // Enabling twice and disabling once must leave the keyword off: keywords are a set, not a
    // count.
    m.enableKeyword("_GLOSSYREFLECTIONS_OFF");
    EXPECT_TRUE(m.isKeywordEnabled("_GLOSSYREFLECTIONS_OFF"));
    m.disableKeyword("_GLOSSYREFLECTIONS_OFF");
    EXPECT_FALSE(m.isKeywordEnabled("_GLOSSYREFLECTIONS_OFF"));
}

} // namespace
} // namespace dusk
