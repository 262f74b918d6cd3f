/*
 * Drives a ControlPlayer through a simulated physics scene and checks where the player ends up,
 * how tall it is and which sounds and noise reports it causes. PlayerWorld builds the floor, the
 * input manager, a probe for the game manager and the player; a test then sets axes or buttons,
 * runs frames and reads the result. A frame lasts 0.02 s, so 50 frames are one second, and the
 * distances expected below follow from that. Input stays as set until it is changed, so a test
 * puts the stick back to zero to stop the player.
 */
#include <gtest/gtest.h>

#include "core/ControlPlayer.h"
#include "core/CoreComponents.h"
#include "core/GameGestorLink.h"
#include "core/InputManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/Log.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/LinkProbe.h"
#include "support/PhysicsScene.h"

namespace veldrift {
namespace {

using dusk::SceneObject;

// The game manager's noise report, counted.
struct NoiseProbe : dusk::test::LinkProbe<GameGestorLink> {
    void HaceRuido() override { ++noises; }
    int noises = 0;
};

constexpr float kStandingHeight = 1.8f;
constexpr float kRadius = 0.35f;
constexpr float kSkin = 0.01f;
constexpr int kPlayerLayer = 10;

// The names match those given to the control's walk fields below. With one sound per kind of
// floor, the recorded name tells which floor was recognised.
const char* kSounds = R"({ "sounds": {
    "FootstepWood":  { "clips": [ { "synth": "footstep", "preset": "wood", "seed": 1 } ] },
    "FootstepStone": { "clips": [ { "synth": "footstep", "preset": "stone", "seed": 2 } ] },
    "FootstepSnow":  { "clips": [ { "synth": "footstep", "preset": "snow", "seed": 3 } ] } } })";

// A floor with its top at y = 0, the input manager, the game manager and a
// standing player at the origin looking along +z, its sounds recorded.
struct PlayerWorld {
    explicit PlayerWorld(const std::string& floorTag = "Suelo") {
        scene.runtime.setService(&audio);
        // The sounds are loaded before the player exists, so the names are known by the time it
        // takes a step.
        audio.loadSounds(*dusk::SoundLibrary::parse(kSounds, "test sounds"));
        floor = &scene.solid("Floor", {0, -0.5f, 0}, {40, 1, 40}, floorTag);
        scene.add<InputManager>(scene.object("InputManager"));
        gestor = &scene.add<NoiseProbe>(scene.object("GameGestor"));
        // The position is the middle of the body: 0.9 + 0.01 = 0.91 leaves the bottom one skin
        // width above the floor.
        player = &scene.object("Player", {0, kStandingHeight / 2 + kSkin, 0});
        player->setLayer(kPlayerLayer);
        player->setTag("Player");
        eyes = &scene.object("Eyes", player->transform().position() + glm::vec3(0, 0.7f, 0), player);
        SceneObject& feet = scene.object("Feet", player->transform().position(), player);
        cc = &scene.add<dusk::CharacterController>(*player, [](dusk::CharacterController& c) {
            c.setHeight(kStandingHeight);
            c.setRadius(kRadius);
        });
        control = &scene.add<ControlPlayer>(*player, [&](ControlPlayer& p) {
            p.misOjos = &eyes->transform();
            p.misPies = &feet.transform();
            // A mask with the bit of the player's own layer, 1 << 10, matching the layer set on
            // the object above.
            p.IgnoreMe = 1 << kPlayerLayer;
            p.playerFrozen = false;
            p.walkMadera = "FootstepWood";
            p.walkPiedra = "FootstepStone";
            p.walkNieve = "FootstepSnow";
        });
        // Lets the player settle on the floor before a test takes its first measurement.
        scene.frames(10);
    }

    void stick(float x, float y) {
        scene.runtime.input().setAxis("Horizontal", x);
        scene.runtime.input().setAxis("Vertical", y);
    }
    // The button is held for two frames because a press is seen one frame after it was recorded.
    // The frame after the release lets that be seen too, so a second tap counts as a new press.
    void tapCrouch() {
        scene.runtime.input().pressButton("Crouch");
        scene.frames(2);
        scene.runtime.input().releaseButton("Crouch");
        scene.frames(1);
    }
    // Crouching is gradual; 60 more frames bring the height to within 0.005 of its final value, as
    // the crouch test checks.
    void crouchFully() {
        tapCrouch();
        scene.frames(60);
    }
    glm::vec3 position() const { return player->transform().position(); }
    // Measured from the current height, so it stays comparable while the player shrinks or grows.
    float bottom() const { return position().y - cc->height() / 2; }
    std::size_t playsOf(const char* sound) const { return backend.playsOf(sound).size(); }

    dusk::test::PhysicsScene scene{[](dusk::ComponentRegistry& r) { registerCoreComponents(r); }};
    dusk::RecordingAudioBackend backend;
    // Holds a reference to the backend, which must therefore be declared first.
    dusk::AudioManager audio{backend};
    SceneObject* floor = nullptr;
    NoiseProbe* gestor = nullptr;
    SceneObject* player = nullptr;
    SceneObject* eyes = nullptr;
    dusk::CharacterController* cc = nullptr;
    ControlPlayer* control = nullptr;
};

TEST(ControlPlayer, WalksAtTheChosenSpeedAndNeverFasterAlongTheDiagonal) {
    struct Case {
        glm::vec2 stick;
        bool crouched;
        glm::vec2 velocity; // x, z
    };
    // Full speed is 4, so on the diagonal each axis gets 4 / 1.414, about 2.83. Without the limit
    // the length would be 5.66.
    const float d = 4.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {{0, 1}, false, {0, 4}}, {{1, 1}, false, {d, d}},   {{-1, 0}, false, {-4, 0}},
        {{0, 0.5f}, false, {0, 2}}, {{0, 1}, true, {0, 2}}, {{0, 0}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stick.x << "," << c.stick.y << (c.crouched ? " crouched" : ""));
        PlayerWorld w;
        if (c.crouched) w.crouchFully();
        const glm::vec3 from = w.position();
        w.stick(c.stick.x, c.stick.y);
        // 50 frames are one second, so the distance moved can be compared directly with the
        // velocity.
        w.scene.frames(50);
        const glm::vec3 moved = w.position() - from;
        EXPECT_NEAR(moved.x, c.velocity.x, 0.1f);
        EXPECT_NEAR(moved.z, c.velocity.y, 0.1f);
        EXPECT_NEAR(w.bottom(), kSkin, 0.02f);
        EXPECT_TRUE(w.cc->isGrounded());
    }
}

TEST(ControlPlayer, StepsOntoALowStepButNotOverAWall) {
    for (const float rise : {0.2f, 0.6f}) {
        SCOPED_TRACE(rise);
        PlayerWorld w;
        // The block is 6 deep around z = 6, so its front face is at z = 3. Its centre lies at half
        // the rise, which puts its top exactly at the rise.
        w.scene.solid("Step", {0, rise / 2, 6}, {4, rise, 6});
        w.scene.frames(1);
        w.stick(0, 1);
        w.scene.frames(75);
        if (rise < 0.25f) {
            EXPECT_GT(w.position().z, 4.0f);
            EXPECT_NEAR(w.bottom(), rise + kSkin, 0.03f);
        } else {
            // Stopped in front of the wall: 3 - 0.35 - 0.01 = 2.64 for the middle of the body.
            EXPECT_NEAR(w.position().z, 3.0f - kRadius - kSkin, 0.02f);
            EXPECT_NEAR(w.bottom(), kSkin, 0.02f);
        }
    }
}

TEST(ControlPlayer, CrouchesGraduallyOnTheFloorAndStaysDownUnderALowCeiling) {
    PlayerWorld w;
    // 1.8 / 2.2, about 0.818.
    const float crouched = kStandingHeight / 2.2f;
    w.scene.runtime.input().pressButton("Crouch");
    w.scene.frames(2); // the press is seen one frame after it was recorded
    EXPECT_TRUE(w.control->isSit());
    // The first step covers a tenth of the way: 1.8 - 0.098 = 1.702.
    EXPECT_NEAR(w.cc->height(), kStandingHeight + (crouched - kStandingHeight) * 0.1f, 1e-4f);
    w.scene.runtime.input().releaseButton("Crouch");
    for (int i = 0; i < 60; ++i) {
        w.scene.frames(1);
        // Checked in each frame, since a height that shrinks without the middle moving down would
        // lift the feet off the floor for a while.
        ASSERT_NEAR(w.bottom(), kSkin, 0.02f) << "frame " << i;
    }
    EXPECT_NEAR(w.cc->height(), crouched, 5e-3f);

    // Under a ceiling 1.0 above the floor (within the headroom ray's reach) the player stays down.
    w.scene.solid("Ceiling", {0, 1.25f, 4}, {4, 0.5f, 4});
    w.stick(0, 1);
    // Two seconds at the crouched speed of 2 lead to about z = 4, the middle of a ceiling that
    // reaches from z = 2 to z = 6.
    w.scene.frames(100);
    w.stick(0, 0);
    ASSERT_GT(w.position().z, 3.5f);
    w.tapCrouch();
    w.scene.frames(20);
    EXPECT_TRUE(w.control->isSit());
    EXPECT_NEAR(w.cc->height(), crouched, 5e-3f);

    w.stick(0, 1);
    // Another 1.5 s at speed 2 adds 3 units, to about z = 7 and clear of the ceiling, where the
    // same tap now lets the player stand up.
    w.scene.frames(75);
    w.stick(0, 0);
    w.tapCrouch();
    w.scene.frames(60);
    EXPECT_FALSE(w.control->isSit());
    EXPECT_NEAR(w.cc->height(), kStandingHeight, 1e-2f);
    EXPECT_NEAR(w.bottom(), kSkin, 0.02f);
}

TEST(ControlPlayer, ClimbsALadderAlongTheCameraWhileInsideIt) {
    dusk::LogCapture log;
    PlayerWorld w;
    SceneObject& camera = w.scene.object("Camera", w.eyes->transform().position());
    camera.transform().setEulerAngles({-60, 0, 0}); // looking up
    w.scene.add<dusk::Camera>(camera);
    SceneObject& ladder = w.scene.object("Ladder", {0, 3, 0.5f});
    ladder.setTag("Escalera");
    // A trigger from the floor up to y = 6 that already encloses the player at the origin, so
    // climbing begins without any movement.
    w.scene.box(ladder, {2, 6, 2}, true);
    w.control->start(); // take the camera the scene now has
    w.scene.frames(2);
    ASSERT_TRUE(w.control->climbing);

    const float startY = w.position().y;
    w.stick(0, 1);
    w.scene.frames(25); // half a second at 4 units/s, 0.87 of it upward
    // Half a second at 4 is 2 units along the view; the sine of 60 degrees, 0.866, leaves about
    // 1.73 of them as height.
    EXPECT_NEAR(w.position().y - startY, 2.0f * 0.866f, 0.1f);
    w.scene.frames(75);
    EXPECT_FALSE(w.control->climbing) << "out of the top of the ladder";
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) {
        // Keeps the lines that begin with the word. Comparing the whole list below also shows that
        // the state changed just once each way, without flickering at the edge.
        if (line.text.rfind("Climbing", 0) == 0) lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"ClimbingTrue", "ClimbingFalse"}));
}

TEST(ControlPlayer, DocksAndUndocksSmoothlyOrAtOnce) {
    PlayerWorld w;
    const glm::vec3 start = w.position();
    SceneObject& dock = w.scene.object("Dock", {2, 0.5f, 1});
    w.control->dockThePlayer(dock.transform(), {60, 30}, {2, 0.5f, 5}, true);
    EXPECT_TRUE(w.control->dockInProgress());
    int frames = 0;
    // The limit keeps a dock that never finishes from hanging the test; the check after the loop
    // asks for fewer than 60 frames, 1.2 s.
    while (w.control->dockInProgress() && frames < 200) {
        w.scene.frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 60);
    // Compared exactly: the move has to end on the dock itself, not just close to it.
    EXPECT_EQ(w.position(), dock.transform().position());
    EXPECT_TRUE(w.control->playerDocked);
    EXPECT_TRUE(w.control->isSit());
    w.scene.frames(50);
    EXPECT_EQ(w.position(), dock.transform().position()) << "docked players do not move";

    w.control->unDockThePlayer(true);
    // The count goes on from the docking above, so 400 is the limit for both moves together.
    while (w.control->dockInProgress() && frames < 400) {
        w.scene.frames(1);
        ++frames;
    }
    EXPECT_EQ(w.position(), start);
    EXPECT_FALSE(w.control->playerDocked);

    // Without smoothing the move is complete when the call returns, so no frame is run before the
    // checks.
    w.control->dockThePlayer(dock.transform(), {60, 30}, {2, 0.5f, 5}, false);
    EXPECT_EQ(w.position(), dock.transform().position());
    EXPECT_FALSE(w.control->dockInProgress());
    w.control->unDockThePlayer(false);
    EXPECT_EQ(w.position(), start);
    EXPECT_FALSE(w.control->playerDocked);
}

TEST(ControlPlayer, FootstepsFollowTheFloorTagAndStopWhileCrouched) {
    struct Case {
        const char* tag;
        const char* sound;
    };
    for (const Case c : {Case{"Madera", "FootstepWood"}, Case{"Nieve", "FootstepSnow"}, Case{"Suelo", "FootstepStone"}}) {
        SCOPED_TRACE(c.tag);
        PlayerWorld w(c.tag);
        w.control->enableMovementSounds = true;
        w.stick(0, 1);
        w.scene.frames(100);
        EXPECT_GE(w.playsOf(c.sound), 2u);
        // The total equals the count of the expected sound, so no other footstep was mixed in.
        EXPECT_EQ(w.backend.plays().size(), w.playsOf(c.sound));
        const auto last = w.backend.plays().back();
        EXPECT_LT(glm::distance(last.position, w.position()), 0.5f);

        w.stick(0, 0);
        w.crouchFully();
        // Drops the steps made while walking upright, so that what follows counts crouched
        // movement alone.
        w.backend.clearPlays();
        w.stick(0, 1);
        w.scene.frames(100);
        EXPECT_TRUE(w.backend.plays().empty());
    }
}

TEST(ControlPlayer, NoisyFloorsAreReportedOnlyWhenWalkingUpright) {
    PlayerWorld w("Ruido");
    w.stick(0, 1);
    w.scene.frames(10);
    EXPECT_GT(w.gestor->noises, 0);
    w.stick(0, 0);
    w.crouchFully();
    // Reset only once the crouch is complete, because reports may still come in while the player
    // is going down.
    w.gestor->noises = 0;
    w.stick(0, 1);
    w.scene.frames(20);
    EXPECT_EQ(w.gestor->noises, 0);
}

TEST(ControlPlayer, PushesALooseBoxButNeverTheOneUnderfoot) {
    PlayerWorld w;
    SceneObject& ahead = w.scene.object("Ahead", {0, 0.25f, 2});
    w.scene.box(ahead, {0.5f, 0.5f, 0.5f});
    dusk::Rigidbody& aheadBody = w.scene.add<dusk::Rigidbody>(ahead);
    w.stick(0, 1);
    float fastest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        w.scene.frames(1);
        // The highest speed is kept because the box may slow down again after the push.
        fastest = std::max(fastest, aheadBody.velocity().z);
    }
    EXPECT_NEAR(fastest, w.control->pushPower, 0.3f);
    EXPECT_GT(ahead.transform().position().z, 2.5f);

    // A separate world, so the box pushed above has no part in this case.
    PlayerWorld onTop;
    SceneObject& under = onTop.scene.object("Under", {0, 0.5f, 0});
    onTop.scene.box(under, {2, 1, 2});
    dusk::Rigidbody& underBody = onTop.scene.add<dusk::Rigidbody>(under, [](dusk::Rigidbody& b) { b.setMass(50); });
    // The box is 1 high, so the middle of the player goes to 1 + 0.9 + 0.01 = 1.91. It is moved
    // before a frame runs with the two overlapping.
    onTop.player->transform().setPosition({0, 1 + kStandingHeight / 2 + kSkin, 0});
    onTop.scene.frames(20);
    // A fifth of full speed is 0.8, about 0.3 units in 20 frames, so the player stays on top of a
    // box that reaches 1 unit from its middle.
    onTop.stick(0, 0.2f);
    for (int i = 0; i < 20; ++i) {
        onTop.scene.frames(1);
        const glm::vec3 v = underBody.velocity();
        // Only sideways speed counts; the box may still settle vertically under the weight.
        ASSERT_LT(glm::length(glm::vec2(v.x, v.z)), 0.05f) << "frame " << i;
    }
}

TEST(ControlPlayer, TheHudCrouchButtonHoldsAndReleasesTheCrouch) {
    PlayerWorld w;
    SceneObject& hud = w.scene.object("InGameHud");
    SceneObject& crouchButton = w.scene.object("Crouch", {}, &w.scene.object("Controls", {}, &hud));
    auto& button = w.scene.add<dusk::ui::Button>(crouchButton);
    auto& image = w.scene.add<dusk::ui::Image>(crouchButton);
    w.control->crouchAsToggle = false;
    w.control->imgsentado = dusk::ui::Picture::Crouch;
    w.control->imgdepie = dusk::ui::Picture::ArrowUp;
    // With the ten frames run by PlayerWorld this makes 40 frames, 0.8 s, which is past that
    // delay.
    w.scene.frames(30); // the button is taken 0.6 s after the scene started
    ASSERT_EQ(w.control->sentarse.get(), &button);

    button.press();
    w.scene.frames(30);
    EXPECT_TRUE(w.control->isSit());
    EXPECT_EQ(image.picture, dusk::ui::Picture::Crouch);
    button.press();
    w.scene.frames(30);
    EXPECT_FALSE(w.control->isSit());
    EXPECT_EQ(image.picture, dusk::ui::Picture::ArrowUp);
}

} // namespace
} // namespace veldrift
