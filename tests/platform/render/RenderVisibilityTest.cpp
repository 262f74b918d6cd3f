// The cameras' view of each renderer, told to the renderer's object once per
// change, without a GPU.
#include "platform/render/Camera.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderVisibility.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dusk {
namespace {

using Journal = std::vector<std::string>;

// Writes "<object> visible" / "<object> invisible" for each notice it gets.
class SightWatcher : public Component {
    DUSK_COMPONENT(SightWatcher)
public:
    static void describe(TypeBuilder<SightWatcher>& t) {
        t.operation("OnBecameVisible", &SightWatcher::visible).operation("OnBecameInvisible", &SightWatcher::invisible);
    }
    Journal* journal = nullptr;
    void visible() { journal->push_back(object().name() + " visible"); }
    void invisible() { journal->push_back(object().name() + " invisible"); }
};

// A camera at the origin looking along +z.
class RenderVisibilityTest : public ::testing::Test {
protected:
    RenderVisibilityTest() {
        registerRenderComponents(registry_);
        registry_.add<SightWatcher>();
        runtime_.setService(&world_);
        runtime_.setService(&library_);
        grey_ = &library_.add("Grey", Material{});
        camera_ = runtime_.createObject("Camera")->addComponent<Camera>();
    }

    MeshRenderer& box(const std::string& name, glm::vec3 position, int layer = 0) {
        SceneObject* o = runtime_.createObject(name);
        o->transform().setPosition(position);
        o->setLayer(layer);
        o->addComponent<MeshFilter>();
        auto* r = o->addComponent<MeshRenderer>();
        r->setSharedMaterial(grey_);
        o->addComponent<SightWatcher>()->journal = &journal_;
        return *r;
    }
    static void turn(Camera& camera, float yawDegrees) {
        camera.transform().setRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    }
    // The notices of `frames` frames.
    Journal run(int frames = 1) {
        journal_.clear();
        for (int i = 0; i < frames; ++i) runtime_.frame(1.0f / 60.0f);
        return journal_;
    }

    ComponentRegistry registry_;
    MaterialLibrary library_;
    RenderWorld world_{library_};
    Runtime runtime_{registry_};
    RenderVisibility visibility_{runtime_, world_};
    Material* grey_ = nullptr;
    Camera* camera_ = nullptr;
    Journal journal_;
};

TEST_F(RenderVisibilityTest, EachChangeOfViewIsToldOnce) {
    MeshRenderer& ahead = box("Ahead", {0, 0, 5});
    MeshRenderer& behind = box("Behind", {0, 0, -5});
    // Its centre is out of view, its far end in it: the bounds count.
    MeshRenderer& longWall = box("LongWall", {-8, 0, 5});
    longWall.filter()->size = {10, 1, 1};
    longWall.filter()->markChanged();

    EXPECT_EQ(run(), (Journal{"Ahead visible", "LongWall visible"})) << "what starts unseen hears nothing";
    EXPECT_EQ(run(5), Journal{}) << "no repeats while nothing changes";
    EXPECT_TRUE(ahead.isVisible());
    EXPECT_FALSE(behind.isVisible());

    turn(*camera_, 180.0f);
    EXPECT_EQ(run(5), (Journal{"Ahead invisible", "Behind visible", "LongWall invisible"}));
    EXPECT_FALSE(ahead.isVisible());
    EXPECT_TRUE(behind.isVisible());

    // Seen by any camera is seen: a second camera keeps the first box in view.
    Camera* second = runtime_.createObject("Second")->addComponent<Camera>();
    EXPECT_EQ(run(), (Journal{"Ahead visible", "LongWall visible"}));
    second->setEnabled(false);
    EXPECT_EQ(run(3), (Journal{"Ahead invisible", "LongWall invisible"})) << "a disabled camera sees nothing";

    // A mesh that shrinks out of view goes once its change is marked.
    turn(*camera_, 0.0f);
    run();
    longWall.filter()->size = {1, 1, 1};
    EXPECT_EQ(run(), Journal{}) << "bounds are kept until the mesh is marked changed";
    longWall.filter()->markChanged();
    EXPECT_EQ(run(), Journal{"LongWall invisible"});
}

TEST_F(RenderVisibilityTest, OnlyCamerasThatDrawTheLayerSee) {
    box("Held", {0, 0, 5}, 8);
    camera_->cullingMask = ~(1 << 8);
    EXPECT_EQ(run(3), Journal{}) << "the camera skips layer 8";

    // A camera drawing only the held layer, looking away, still does not see it.
    Camera* held = runtime_.createObject("HeldCamera")->addComponent<Camera>();
    held->cullingMask = 1 << 8;
    turn(*held, 90.0f);
    EXPECT_EQ(run(), Journal{});
    turn(*held, 0.0f);
    EXPECT_EQ(run(), Journal{"Held visible"});
}

TEST_F(RenderVisibilityTest, OnlyRenderersWhoseObjectListensAreWatched) {
    SceneObject* plain = runtime_.createObject("Plain");
    plain->transform().setPosition({0, 0, 5});
    plain->addComponent<MeshFilter>();
    auto* renderer = plain->addComponent<MeshRenderer>();
    renderer->setSharedMaterial(grey_);
    run();
    EXPECT_FALSE(renderer->isVisible()) << "nobody asks, so it is not tested";
    plain->addComponent<SightWatcher>()->journal = &journal_;
    EXPECT_EQ(run(), Journal{"Plain visible"}) << "a listener added later is heard";
}

TEST_F(RenderVisibilityTest, TheWatchedRenderersFollowListenersAddedAndRemoved) {
    MeshRenderer& ahead = box("Ahead", {0, 0, 5});
    EXPECT_EQ(run(), Journal{"Ahead visible"});
    // The listener goes and a plain component comes in the same frame (the
    // object keeps its number of components): it is no longer watched.
    runtime_.destroy(ahead.object().getComponent<SightWatcher>());
    ahead.object().addComponent<MeshFilter>();
    run();
    turn(*camera_, 180.0f);
    EXPECT_EQ(run(), Journal{});
    EXPECT_TRUE(ahead.isVisible()) << "left as last seen: nobody asks any more";

    // A listener added back is heard at the next frame.
    ahead.object().addComponent<SightWatcher>()->journal = &journal_;
    EXPECT_EQ(run(), Journal{"Ahead invisible"});
    // A renderer added to an object that already listens is watched too.
    SceneObject* lamp = runtime_.createObject("Lamp");
    lamp->transform().setPosition({0, 0, -5});
    lamp->addComponent<SightWatcher>()->journal = &journal_;
    lamp->addComponent<MeshFilter>();
    EXPECT_EQ(run(), Journal{});
    lamp->addComponent<MeshRenderer>()->setSharedMaterial(grey_);
    EXPECT_EQ(run(), Journal{"Lamp visible"});
}

TEST_F(RenderVisibilityTest, ARendererSwitchedOffGoesInvisible) {
    MeshRenderer& body = box("Body", {0, 0, 5});
    MeshRenderer& arm = box("Arm", {0.5f, 0, 5});
    run();

    body.setEnabled(false);
    EXPECT_EQ(run(3), Journal{"Body invisible"}) << "the object's other components still hear it";
    EXPECT_FALSE(body.isVisible());
    body.setEnabled(true);
    EXPECT_EQ(run(), Journal{"Body visible"});

    // Off and on again within one frame: it never left the picture.
    arm.setEnabled(false);
    arm.setEnabled(true);
    EXPECT_EQ(run(), Journal{});

    arm.object().setActive(false);
    run();
    EXPECT_FALSE(arm.isVisible()) << "a deactivated object's renderer is not seen";
    // An object destroyed while seen is not told.
    runtime_.destroy(&body.object());
    EXPECT_EQ(run(3), Journal{});
}

} // namespace
} // namespace dusk
