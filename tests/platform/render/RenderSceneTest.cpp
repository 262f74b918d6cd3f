// Frames drawn from scene components through the RenderSystem.
#include "GlTestContext.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderWorld.h"

namespace dusk::test {
namespace {

// Square and small; the centre of the view falls at pixel (48, 48).
constexpr glm::ivec2 kSize{96, 96};
constexpr int kHeldLayer = 8;

// Returns the raw bytes as floats from 0 to 255, the scale of the thresholds in the tests below.
glm::vec3 pixel(const Image& img, int x, int y) {
    const std::uint8_t* p = img.at(x, y);
    return {p[0], p[1], p[2]};
}

class RenderSceneTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A skip or a failed assertion in the base SetUp returns only from that function. Without
        // this check the code below would go on and dereference a renderer that does not exist.
        if (IsSkipped() || HasFatalFailure()) return;
        registerRenderComponents(registry_);
        runtime_ = std::make_unique<Runtime>(registry_);
        runtime_->setService(&world_);
        Material grey;
        grey.colour = {0.8f, 0.8f, 0.8f, 1.0f};
        // The address is kept while more materials are added, so the library must not move its
        // entries when it grows.
        grey_ = &library_.add("Grey", grey);
        Material red, green;
        // Unlit materials show their colour without any light in the scene, so the camera order
        // test needs none.
        red.shader = green.shader = ShaderKind::UnlitTexture;
        red.colour = {1, 0, 0, 1};
        green.colour = {0, 1, 0, 1};
        red_ = &library_.add("Red", red);
        green_ = &library_.add("Green", green);
        system_ = std::make_unique<RenderSystem>(renderer(), world_, std::make_unique<TextureImages>(DUSK_CONTENT_DIR));
        system_->setTargetSize(kSize);
    }
    // Also runs after a skipped SetUp, when both pointers are still null and reset() does nothing.
    // The system goes first, before the runtime whose scene it draws.
    void TearDown() override {
        system_.reset();
        runtime_.reset();
    }

    Camera* camera(const std::string& name, int depth, std::uint32_t mask) {
        auto* c = runtime_->createObject(name)->addComponent<Camera>();
        c->depth = depth;
        // The component stores a signed mask. The cast keeps the bits, so ~0u becomes -1 and still
        // selects every layer.
        c->cullingMask = static_cast<int>(mask);
        return c;
    }
    MeshRenderer* box(const std::string& name, glm::vec3 position, glm::vec3 size, Material* material, int layer = 0) {
        SceneObject* o = runtime_->createObject(name);
        o->transform().setPosition(position);
        o->setLayer(layer);
        o->addComponent<MeshFilter>()->size = size;
        auto* r = o->addComponent<MeshRenderer>();
        r->setSharedMaterial(material);
        return r;
    }
    // Builds a new draw list from the scene on each call, so changes made to components show in
    // the next picture without further steps.
    Image draw() {
        Image img;
        EXPECT_TRUE(renderer().renderToImage(system_->buildDrawList(), kSize, img));
        return img;
    }

    ComponentRegistry registry_;
    MaterialLibrary library_;
    RenderWorld world_{library_};
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<RenderSystem> system_;
    Material *grey_ = nullptr, *red_ = nullptr, *green_ = nullptr;
};

TEST_F(RenderSceneTest, ALitBoxShowsWhereItIsAndASwitchedOffRendererDoesNot) {
    camera("Cam", 0, ~0u);
    SceneObject* torch = runtime_->createObject("Torch");
    auto* light = torch->addComponent<Light>();
    light->type = LightType::Spot;
    light->intensity = 6.0f;
    light->spotAngle = 60.0f;
    // A box right of centre: lit pixels on the right half only.
    MeshRenderer* r = box("Box", {0.8f, 0, 3}, {1, 1, 1}, grey_);

    Image img = draw();
    // The box spans x from 0.3 to 1.3, wholly right of the view axis, so pixel 66 falls on it
    // while pixel 20, left of the centre at 48, stays dark.
    EXPECT_GT(pixel(img, 66, 48).r, 40.0f) << "the box";
    EXPECT_LT(pixel(img, 20, 48).r, 3.0f) << "nothing on the left";

    r->setEnabled(false);
    EXPECT_LT(pixel(draw(), 66, 48).r, 3.0f) << "a disabled renderer draws nothing";
    r->setEnabled(true);
    r->object().setActive(false);
    EXPECT_LT(pixel(draw(), 66, 48).r, 3.0f) << "nor one on an inactive object";
    r->object().setActive(true);
    torch->setActive(false);
    // Compared with half the earlier value and not with black, since other light may remain on the
    // box when the torch is off.
    EXPECT_LT(pixel(draw(), 66, 48).r, pixel(img, 66, 48).r * 0.5f) << "the flashlight is the main light";
}

TEST_F(RenderSceneTest, TheHigherDepthCameraDrawsOverTheWorld) {
    Camera* world = camera("Main", 0, ~(1u << kHeldLayer));
    camera("Pickup", 1, 1u << kHeldLayer);
    // The wall is 8 units wide and only about 1 unit away, so it fills the picture out to the
    // corner pixel tested below.
    box("Wall", {0, 0, 1}, {8, 8, 0.1f}, red_);
    box("Held", {0, 0, 3}, {0.5f, 0.5f, 0.5f}, green_, kHeldLayer); // behind the wall

    Image img = draw();
    // In a single pass the wall at z = 1 would hide the box at z = 3. The second camera's pass
    // must ignore the depth the first one left.
    EXPECT_GT(pixel(img, 48, 48).g, 200.0f) << "the held object shows through the nearer wall";
    EXPECT_GT(pixel(img, 5, 5).r, 200.0f);

    world->depth = 2; // now the pickup camera draws first and the world covers it
    EXPECT_GT(pixel(draw(), 48, 48).r, 200.0f);
}

} // namespace
} // namespace dusk::test
