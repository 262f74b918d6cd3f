/*
 * Runs clip players and timelines on small figures and checks the poses, operation calls and stop
 * notices that result, then loads scene files that name a controller. Clip tests get their player
 * from makePlayer; timeline tests share two figures and one player set up by a derived fixture.
 * Time advances by the frames a test runs, so most expected values come from frame count times
 * step. Calls made by clips and signals collect in each figure's AnimReceiver, which shows both
 * their number and their order.
 */
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "AnimFixture.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/ClipFile.h"
#include "platform/base/ContentJson.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"

namespace dusk::test {
namespace {

class PlayersTest : public AnimFixture {
protected:
    // The player starts with the example clips. A test may replace the asset before calling Play,
    // as the float track test does.
    AnimationPlayer* makePlayer(const std::string& name) {
        auto* player = makeFigure(name)->addComponent<AnimationPlayer>();
        player->clips.asset = system.assets().clips("anim/figure.clips.json");
        return player;
    }
};

TEST_F(PlayersTest, AClipPlayerPlaysANamedOnceClipToItsLastPose) {
    AnimationPlayer& p = *makePlayer("Figure");
    Transform& arm = bone(p, "Body/ArmL");
    p.Play("Wave");
    EXPECT_TRUE(p.isPlaying("Wave"));
    frames(5, 0.15f);
    // The Euler angles read back between 0 and 360 degrees, so -120 appears as 240.
    EXPECT_NEAR(arm.localEulerAngles().z, 240.0f, 0.01f);  // the wave's top (-120) at 0.75 s
    EXPECT_EQ(receiver(p).count("WaveDone"), 0);
    // Eleven frames of 0.15 s make 1.65 s, past the 1.5 s clip. The player stops by itself, the
    // arm keeps the last pose (-90, read as 270) and the end event has fired once.
    frames(6, 0.15f);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_NEAR(arm.localEulerAngles().z, 270.0f, 1e-3f);
    EXPECT_EQ(receiver(p).calls, std::vector<std::string>{"WaveDone"});

    p.Play("Walk");  // looping: plays until stopped, and a stop leaves the pose
    frames(5, 0.1f);
    p.Stop();
    // Taken after Stop and compared exactly: a stopped player must not write to the bone again,
    // even with a nearly equal value.
    const glm::quat held = arm.localRotation();
    frames(3, 0.1f);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(arm.localRotation(), held);

    LogCapture log;
    p.Play("Dance");
    EXPECT_TRUE(log.contains("AnimationPlayer on /Figure: no clip 'Dance' in"));
}

TEST_F(PlayersTest, FloatTracksFeedTheirOperationLinearlyOrSmoothly) {
    // The clips are read straight from text, so no asset file is needed. The tracks have no path,
    // and their value is read back from the receiver on the figure.
    const auto clips = ClipFile::read(parseContentJson(R"({ "clips": {
        "Linear": { "length": 1, "tracks": [ { "property": "float", "component": "AnimReceiver", "operation": "Glow",
                                               "keys": [[0, 1], [1, 0]] } ] },
        "Smooth": { "length": 1, "tracks": [ { "property": "float", "component": "AnimReceiver", "operation": "Glow",
                                               "interpolation": "smooth", "keys": [[0, 1], [1, 0]] } ] } } })",
                                                        "glow.json"),
                                      "glow.json", registry);
    struct Case {
        const char* clip;
        float atQuarter;  // smooth eases out of the first key: 1 - smoothstep(0.25)
    };
    // At 0.25 s the linear track gives 1 - 0.25 = 0.75. For the smooth one, smoothstep(0.25) = 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625, which leaves 0.84375.
    for (const Case c : {Case{"Linear", 0.75f}, Case{"Smooth", 0.84375f}}) {
        SCOPED_TRACE(c.clip);
        AnimationPlayer& p = *makePlayer(c.clip);
        p.clips.asset = clips;
        p.Play(c.clip);
        frames(1, 0.25f);
        EXPECT_NEAR(receiver(p).glow, c.atQuarter, 1e-5f);
        // Now at 1.25 s, beyond the 1 s clip: the operation must have received the last key's 0
        // and not a value from just before the end.
        frames(4, 0.25f);
        EXPECT_NEAR(receiver(p).glow, 0.0f, 1e-6f);
    }
}

class TimelinePlayersTest : public PlayersTest {
protected:
    TimelinePlayersTest() {
        a = makeFigure("FigureA");
        b = makeFigure("FigureB");
        player = runtime.createObject("Cinematic")->addComponent<TimelinePlayer>();
        player->timeline.asset = system.assets().timeline("anim/figure.timeline.json");
        // Counts how often the player reports its end, whether it ran out or was stopped by a
        // call.
        player->stopped.addListener([this] { ++stops; });
    }
    SceneObject* a;
    SceneObject* b;
    TimelinePlayer* player;
    int stops = 0;
};

TEST_F(TimelinePlayersTest, ATimelinePosesSeveralObjectsAndFiresItsSignalsOnceInOrder) {
    player->Play();
    frames(5, 0.25f);  // 1.25 s: A walks, B has begun crouching at 1 s
    EXPECT_NEAR(b->transform().find("Body")->localPosition().y, 0.5f, 1e-5f);
    EXPECT_GT(a->transform().find("Body")->localPosition().y, 1.0f);
    // Sixteen frames of 0.25 s in total. The step is exact in binary, so the time adds up to 4.0
    // without rounding.
    frames(11, 0.25f);  // 4 s: the end
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 4.0);
    EXPECT_EQ(stops, 1);
    const std::vector<std::string>& calls = receiver(*a->getComponent<AnimReceiver>()).calls;
    // Two walk loops (steps at 0.25 and 0.75 of each), the first cue, the wave to its end, the second cue.
    EXPECT_EQ(calls, (std::vector<std::string>{"Paso 0", "Paso 1", "Cue one", "Paso 0", "Paso 1", "Cue two", "WaveDone"}));
    EXPECT_NEAR(a->transform().find("Body/ArmL")->localEulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(TimelinePlayersTest, StoppingEndsItOnceAndLaterSignalsNeverFire) {
    player->Play();
    // 1.5 s lies after the first cue and before the second, so the counts below tell the two
    // apart.
    frames(6, 0.25f);
    player->Stop();
    // A second Stop on a player already stopped must not notify the listener again.
    player->Stop();
    // Three more seconds would carry a running timeline past its end. The time staying at 1.5
    // shows that it no longer advances.
    frames(12, 0.25f);
    EXPECT_EQ(stops, 1);
    EXPECT_DOUBLE_EQ(player->time(), 1.5);
    const AnimReceiver& r = *a->getComponent<AnimReceiver>();
    EXPECT_EQ(r.count("Cue one"), 1);
    EXPECT_EQ(r.count("Cue two"), 0);

    player->setTime(2.75);  // scrubbing poses without firing anything
    // 240 degrees is the top of the wave, so setTime has posed the arm at once, without a frame
    // being run.
    EXPECT_NEAR(a->transform().find("Body/ArmL")->localEulerAngles().z, 240.0f, 1.0f);
    EXPECT_EQ(r.count("Cue two"), 0);
}

TEST_F(PlayersTest, SceneFilesNameControllersAndABrokenOneStopsTheLoad) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const auto dir = std::filesystem::path(std::getenv("DUSK_TEST_TMP") ? std::getenv("DUSK_TEST_TMP") : "/tmp") /
                     ("anim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto scene = [&](const std::string& controllerFile) {
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before loadFile reads it.
        std::ofstream(dir / "figure.json") << R"({ "scene": "figure", "objects": [
            { "name": "Figure", "components": [
                { "type": "Animator", "fields": { "controller": ")" + controllerFile + R"(", "speed": 2 } } ],
              "children": [ { "name": "Body", "children": [ { "name": "ArmL" }, { "name": "Head" } ] } ] } ] })";
        return runtime.sceneLoader().loadFile(dir / "figure.json");
    };
    auto good = scene("anim/figure.controller.json");
    ASSERT_TRUE(good->succeeded()) << good->error();
    auto* animator = runtime.find("/Figure")->getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    runtime.frame(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // This file is valid JSON, but its "clips" is an object where a controller has a path. The
    // error must lead from the scene file through the object and field to the asset and the place
    // in it.
    auto bad = scene("anim/figure.clips.json");  // not a controller
    EXPECT_FALSE(bad->succeeded());
    EXPECT_NE(bad->error().find("figure.json: /Figure: Animator.controller: anim/figure.clips.json: clips: expected a non-empty string, found an object"),
              std::string::npos)
        << bad->error();
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace dusk::test
