/*
 * Tests play scripts at three levels: the parser and its error messages, the runner inside a game
 * built in the test, and the game's executable started as a separate process. The parser tests
 * need no game. The runner tests compare the status from play(), the failure text and the game
 * clock. The command tests go through run(), which starts the program through the shell and leaves
 * its error output in a file for text() to read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "PlayedGame.h"
#include "core/VeliPlayer.h"
#include "platform/ui/Button.h"
#include "ui/VelHud.h"
#include "platform/scene/Transform.h"
#include "support/TempDir.h"

namespace {

// Gives the parser's message, or a fixed sentence when the text is accepted, so both outcomes
// compare as strings. An exception of another type is not caught and fails the test.
std::string refusal(const std::string& text) {
    try {
        PlayScript::parse(text, "script.json");
    } catch (const PlayScriptError& e) {
        return e.what();
    }
    return "(read without complaint)";
}

TEST(PlayScriptTest, ABrokenScriptIsRefusedNamingTheStepAndTheField) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {R"([{"wait": 1}, {"jump": 2}])", "script.json: step 1: no step in it"},
        {R"([{"wait": 1, "speed": 2}])", "script.json: step 0: unknown field 'speed' in a wait step"},
        {R"([{"until": {"event": "day_started"}, "timout": 5}])", "step 0: unknown field 'timout' in a until step"},
        {R"([{"wait": 1}, {"wait": 2}, {"hold": ["INPUT_FLY", 1], "for": 1}])", "step 2: hold: unknown input 'INPUT_FLY'"},
        {R"([{"hold": ["INPUT_VERTICAL", 1]}])", "step 0: a hold step needs \"for\""},
        {R"([{"press": "INPUT_ZOOM"}])", "step 0: press: no device feeds 'INPUT_ZOOM'"},
        {R"([{"look": [10]}])", "step 0: look: expected [YAW, PITCH]"},
        {R"([{"wait": -1}])", "step 0: wait: expected seconds"},
        {R"([{"wait": 1, "press": "INPUT_DROP"}])", "step 0: two steps in one"},
        {R"([{"until": {"day": 2}}])", "step 0: until: expected an object with the \"event\""},
        {R"([{"set": {"Dificil": [2]}}])", "step 0: set: 'Dificil' must be a number or a string"},
        {R"({"wait": 1})", "script.json: a play script is a JSON array of steps"},
        {R"([{"wait": 1e999}])", "script.json: "},
        {R"([{"wait": 1})", "script.json: "},
    };
    // Messages are matched as a part of the whole, so rows may leave out the file name. The last
    // two rows expect only the name, since the rest of the text is not pinned down.
    for (const auto& c : cases) EXPECT_NE(refusal(c.script).find(c.message), std::string::npos) << c.script << "\n" << refusal(c.script);
    // The counterpart to the refusals: a valid script must get through, including an until step
    // without a timeout.
    EXPECT_EQ(refusal(R"([{"hold": ["INPUT_VERTICAL", 1.0], "for": 0.5}, {"press": "INPUT_INTERACT"},
                          {"look": [90, 10]}, {"walk_to": [1, 0, 2], "timeout": 3}, {"tap": [100, 80]},
                          {"set": {"Dificil": 2, "looksensitivity": 0.5}}, {"until": {"event": "x"}},
                          {"screenshot": "a.png"}, {"quit": true}])"),
              "(read without complaint)");
}

TEST(PlayScriptTest, AnUntilThatTimesOutStopsTheScriptWithStatusThree) {
    PlayedGame played("play-until");
    const int status = played.play(PlayScript::parse(
        R"([{"wait": 0.5}, {"until": {"event": "item_taken", "item": "Nothing"}, "timeout": 2}, {"wait": 100}])", "t"));
    EXPECT_EQ(status, PlayScriptRunner::kTimedOut);
    EXPECT_EQ(played.runner().failure(),
              R"(step 1 (until): timed out after 2 s waiting for {"event":"item_taken","item":"Nothing"})");
    // 0.5 s of waiting plus the 2 s timeout make 2.5; had the last wait run, the clock would be
    // past 100. The 0.05 allowed is three frames.
    EXPECT_NEAR(played.game().runtime().time().time(), 2.5, 0.05) << "it stopped there, not after the last wait";
}

TEST(PlayScriptTest, WalkToTakesThePlayerIntoAnotherRoomAndRefusesAPointOffTheFloor) {
    const glm::vec3 study{-3.5f, 0.0f, 2.5f};
    {
        PlayedGame played("play-walk");
        ASSERT_EQ(played.play(PlayScript::parse(R"([{"set": {"Dificil": 0}}, {"press": "INPUT_CLOSE"}, {"walk_to": [-3.5, 0, 2.5], "timeout": 30}])", "t")),
                  PlayScriptRunner::kFinished)
            << played.runner().failure();
        const glm::vec3 feet = veldrift::VeliPlayer::Instance()->Pies->position();
        // Only the place on the floor is compared; height is left out.
        EXPECT_LT(glm::distance(glm::vec2(feet.x, feet.z), glm::vec2(study.x, study.z)), 0.1f);
    }
    // The first game ended with the block above, so the two never exist side by side.
    PlayedGame played("play-walk-off");
    // A point off the mesh gives the same status as a real timeout. The failure text and the
    // clock, still near zero despite the 30 s allowed, tell the two apart.
    EXPECT_EQ(played.play(PlayScript::parse(R"([{"walk_to": [40, 0, 40], "timeout": 30}])", "t")),
              PlayScriptRunner::kTimedOut);
    EXPECT_EQ(played.runner().failure(), "step 0 (walk_to): (40.00, 0.00, 40.00) is not on the floor's navigation mesh");
    EXPECT_LT(played.game().runtime().time().time(), 0.1) << "refused at once";
}

TEST(PlayScriptTest, ATapInCanvasUnitsPressesTheHudButtonThere) {
    PlayedGame played("play-tap");
    int clicks = 0;
    // The crouch button sits 344 units in from the right and 86 up from the bottom.
    const int status = played.play(PlayScript::parse(R"([{"press": "INPUT_CLOSE"}, {"until": {"event": "day_started"}, "timeout": 10}, {"tap": [936, 86]}, {"wait": 0.1},
                                                         {"tap": [640, 360]}, {"wait": 0.1}])", "t"),
                                   [&] {
                                       // Hooked up in the callback because the button exists only
                                       // once the scene is loaded, and the listener must be there
                                       // before the first tap. The canvas is 1280 wide, so 344
                                       // from the right is x = 936, and y counts from the bottom.
                                       dusk::Transform* crouch =
                                           veldrift::VelHud::Instance()->transform().find("Safe/Buttons/CrouchDisc/Crouch");
                                       ASSERT_NE(crouch, nullptr);
                                       crouch->object().getComponent<dusk::ui::Button>()->onClick.addListener([&] { ++clicks; });
                                   });
    EXPECT_EQ(status, PlayScriptRunner::kFinished);
    EXPECT_EQ(clicks, 1) << "the second tap, mid-screen, lands on no button";
}

// The executable itself: the same seed and script give the same journal,
// and the exit status says how the script ended.
class PlayCommandTest : public ::testing::Test {
protected:
    int run(const std::string& arguments) {
        // Its caches (navigation mesh, sound clips) go to the test's folder, not the machine's.
        const std::string command = "XDG_CACHE_HOME=" + (dir / "cache").string() + " " + std::string(DUSK_GAME_BINARY) +
                                    " --headless " + arguments + " 2>" + (dir / "stderr.txt").string();
        // Arguments are split by the shell, so one string can carry several. The error file is
        // overwritten by each run and holds the latest one only.
        const int status = std::system(command.c_str());
        // The value from system() is a wait status, not an exit code. A program ended by a signal
        // gives -1, which matches no expected status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string text(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        // A file that cannot be opened gives an empty string.
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path write(const std::string& name, const std::string& content) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is handed to a command.
        std::ofstream(dir / name) << content;
        return dir / name;
    }

    std::filesystem::path dir = dusk::test::tempDir("play-command");
};

TEST_F(PlayCommandTest, TwoRunsWithTheSameSeedWriteTheSameJournal) {
    const std::string kitchen = "--play " + PlayedGame::script("kitchen.json").string() + " --seed 1 --journal ";
    ASSERT_EQ(run(kitchen + (dir / "a.jsonl").string()), 0) << text(dir / "stderr.txt");
    ASSERT_EQ(run(kitchen + (dir / "b.jsonl").string()), 0) << text(dir / "stderr.txt");
    const std::string a = text(dir / "a.jsonl");
    // Checks that the script got as far as opening the cupboard; two empty journals would also be
    // equal.
    EXPECT_NE(a.find(R"("event":"item_used","item":"RustyKey","target":"Cupboard")"), std::string::npos) << a;
    EXPECT_EQ(a, text(dir / "b.jsonl"));
}

TEST_F(PlayCommandTest, TheExitStatusTellsHowTheScriptEnded) {
    EXPECT_EQ(run("--play " + write("ok.json", R"([{"wait": 0.1}])").string()), 0);
    EXPECT_EQ(run("--play " + write("late.json", R"([{"until": {"event": "never"}, "timeout": 0.5}])").string()), 3);
    // Has to be read before the next run() replaces the error file.
    EXPECT_NE(text(dir / "stderr.txt").find("step 0 (until): timed out after 0.5 s"), std::string::npos);
    EXPECT_EQ(run("--play " + write("bad.json", R"([{"wait": 1}, {"wiat": 1}])").string()), 2);
    EXPECT_NE(text(dir / "stderr.txt").find("bad.json: step 1: no step in it"), std::string::npos);
    // A script that cannot be read ends with the same status as one that is refused.
    EXPECT_EQ(run("--play " + (dir / "missing.json").string()), 2);
}

// Each argument is read whole; a bad one is refused with its name and exit 2
// before anything loads, and --help and --version answer with exit 0.
TEST_F(PlayCommandTest, TheCommandLineIsReadStrictly) {
    struct Case {
        const char* arguments;
        int status;
        const char* says;  // in stderr
    };
    // The seed 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can
    // hold. The last row is a valid command, to show that good values are still accepted.
    const Case cases[] = {
        {"--frames abc", 2, "--frames: 'abc' is not a whole number"},
        {"--frames 10x", 2, "--frames: '10x' is not a whole number"},
        {"--frames -4", 2, "--frames: '-4'"},
        {"--frame-time 0", 2, "--frame-time: '0' is not a number of seconds above 0"},
        {"--seed 4294967296", 2, "--seed: '4294967296'"},
        {"--seed 7x", 2, "--seed: '7x'"},
        {"--size 640by480", 2, "--size: expected WIDTHxHEIGHT"},
        {"--view 1,2,3", 2, "--view"},
        {"--view 1,2,3,4,inf", 2, "--view: 'inf' is not a finite number"},
        {"--scene", 2, "--scene"},
        {"--framez 3", 2, "--framez"},
        {"--play a.json --frames 3", 2, "leave out --frames"},
        {"--help", 0, ""},
        {"--version", 0, ""},
        {"--frames 2 --seed 5 --frame-time 0.05", 0, "ran 2 frames of scene 'MainMenu'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments), c.status) << c.arguments;
        // An empty text is found in any string, so for --help and --version only the exit status
        // counts here.
        EXPECT_NE(text(dir / "stderr.txt").find(c.says), std::string::npos) << c.arguments << ": " << text(dir / "stderr.txt");
    }
    // Both answers go to standard output, which run() does not capture, so the program is started
    // directly with that stream sent to a file.
    const std::string out = (dir / "stdout.txt").string();
    ASSERT_EQ(std::system((std::string(DUSK_GAME_BINARY) + " --help >" + out).c_str()), 0);
    EXPECT_NE(text(out).find("--journal"), std::string::npos) << text(out);
    ASSERT_EQ(std::system((std::string(DUSK_GAME_BINARY) + " --version >" + out).c_str()), 0);
    // Looks for a dot only, so the test need not change with the version number.
    EXPECT_NE(text(out).find('.'), std::string::npos) << text(out);
}

} // namespace
