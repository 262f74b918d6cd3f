/*
 * Works the puzzles inside the loaded game scene and checks the objects' state together with the
 * events the game records. Most tests build a PuzzleScene, which sets the difficulty and waits for
 * the first day to start; they then call a puzzle's methods directly and step the runtime in
 * frames of 1/60 s, so that timers, animations and downloads can move on between the calls. The
 * last two tests play whole script files with a seeded random source instead, and one test checks
 * the random range alone. Counts of events matter as much as their presence, since they show that
 * a repeated or ignored use adds nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayedGame.h"
#include "core/VeliPlayer.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/base/Random.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/WorldText.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenKeyboard.h"
#include "puzzles/BunyQuest.h"
#include "puzzles/CogePassword.h"
#include "puzzles/CompletaSlider.h"
#include "puzzles/EasterEgg.h"
#include "puzzles/GestorAltar.h"
#include "puzzles/QuitaPaja.h"
#include "puzzles/RenoMovement.h"
#include "rewards/AdsGestion.h"
#include "rewards/InstanceADS.h"
#include "game/GameGestor.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "platform/render/ImageFile.h"
#include "ui/VelHud.h"

#include <fstream>
#include <iterator>

namespace {

// The game scene loaded at a difficulty and played past the first day's
// black screen, so that the puzzles are worked with the real managers.
class PuzzleScene {
public:
    // The difficulty is spliced into the script as a number and set as the script's first step. A
    // failed opening is reported with EXPECT, because gtest's fatal assertions cannot be used in a
    // constructor; the test body then still runs.
    PuzzleScene(const std::string& name, int difficulty) : played(name) {
        const std::string script = R"([{"set": {"Dificil": )" + std::to_string(difficulty) +
                                   R"(}}, {"press": "INPUT_CLOSE"}, {"until": {"event": "day_started"}, "timeout": 10}])";
        EXPECT_EQ(played.play(PlayScript::parse(script, "t")), PlayScriptRunner::kFinished) << played.runner().failure();
    }

    dusk::Runtime& runtime() { return played.game().runtime(); }
    // The path is relative to /Puzzles and must exist: the result of the search is dereferenced at
    // once. The same holds for the component asked of it below.
    dusk::SceneObject& object(const std::string& path) { return *runtime().find("/Puzzles/" + path); }
    template <class T>
    T& component(const std::string& path) {
        return *object(path).getComponent<T>();
    }
    // Steps whole frames until the time is covered, so a duration between two frames is rounded
    // up. run(1.0f / 60.0f) is exactly one frame, which the download wait relies on.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) runtime().frame(1.0f / 60.0f);
    }
    std::size_t count(const std::string& event) const { return played.named(event).size(); }
    bool frozen() { return veldrift::InteractionManagerScript::Instance()->currentInteractionState == veldrift::InteractionManagerScript::SUSPENDED; }

    PlayedGame played;
};

// Entries that must fail come before those that open the lock, so a wrong entry that was accepted
// shows up as a count one too high in its own case.
TEST(PuzzleScenarioTest, TheCodeLockOpensOnlyForItsCodeAndThePlateShowsIt) {
    PuzzleScene scene("puzzle-code", 0);
    auto& lock = scene.component<CogePassword>("CodeLock");
    const std::string code = lock.code();
    ASSERT_EQ(code.size(), 4u);
    EXPECT_GE(std::stoi(code), 1000);
    EXPECT_LE(std::stoi(code), 9998);
    EXPECT_EQ(scene.object("CodePlate/Writing").getComponent<dusk::WorldText>()->text, code);

    auto* keyboard = scene.runtime().service<dusk::ui::ScreenKeyboard>();
    ASSERT_NE(keyboard, nullptr);
    // A wrong code that is sure to differ from the drawn one: 1234, or 4321 when 1234 itself was
    // drawn.
    const std::string other = code == "1234" ? "4321" : "1234";
    // The wrong entries are near misses: a space after or before the code, another code, its first
    // three digits, and nothing. The right code opens the lock even when the keyboard is
    // cancelled, and entering it again reports the puzzle once more, so the expected count ends at
    // 2.
    const struct {
        std::string typed;
        bool cancel;
        bool opens;
    } cases[] = {
        {code + " ", false, false}, {" " + code, false, false}, {other, false, false},
        {code.substr(0, 3), false, false}, {"", true, false}, {code, true, true}, {code, false, true},
    };
    std::size_t solved = 0;
    for (const auto& c : cases) {
        lock.SacaTeclado();
        // Gives the game a few frames to bring the keyboard up before it is typed on.
        scene.run(0.1f);
        ASSERT_TRUE(keyboard->visible());
        EXPECT_TRUE(scene.frozen()) << "the player waits while the keyboard is up";
        keyboard->type(c.typed);
        c.cancel ? keyboard->cancel() : keyboard->enter();
        scene.run(0.1f);
        EXPECT_FALSE(scene.frozen()) << "'" << c.typed << "': the entry always ends the freeze";
        if (c.opens) ++solved;
        EXPECT_EQ(scene.count("puzzle_solved"), solved) << "'" << c.typed << "'";
    }
    // Time for the opening animation to reach its final state.
    scene.run(1.5f);
    EXPECT_EQ(scene.component<dusk::Animator>("CodeLock").currentStateName(), "Open");
}

TEST(PuzzleScenarioTest, TheDrawnCodeIsAlwaysFourDigitsBelowTheTopValue) {
    // The fixed seed keeps the outcome repeatable. With 8999 possible values and 20000 draws, a
    // given value comes up about 2.2 times on average, so another seed could well miss one of the
    // ends.
    dusk::Random random(1);
    int lowest = 10000, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        // Both bounds are inclusive, as the two expectations on the lowest and highest draw
        // require. The range is the one the lock's own code is checked against.
        const int code = random.range(1000, 9998);
        lowest = std::min(lowest, code);
        highest = std::max(highest, code);
    }
    EXPECT_EQ(lowest, 1000);
    EXPECT_EQ(highest, 9998) << "9999 is never drawn";
}

TEST(PuzzleScenarioTest, TheStrawPileShrinksATenthAUseAndIgnoresUsesWhileItMoves) {
    PuzzleScene scene("puzzle-straw", 0);
    auto& pile = scene.component<QuitaPaja>("StrawPile");
    dusk::Transform& t = scene.object("StrawPile").transform();
    // Each round is one accepted use and one that comes too early. The early one must neither take
    // a use away nor shrink the pile further: after round 3 the scale is 0.7, not 0.4.
    for (int use = 1; use <= QuitaPaja::kUses; ++use) {
        pile.ReduceMonton();
        EXPECT_TRUE(scene.frozen());
        scene.run(0.5f);
        pile.ReduceMonton();  // in the middle of the shrink: ignored
        EXPECT_EQ(pile.usesLeft(), QuitaPaja::kUses - use);
        // Brings the round to 1.1 s, by which time the shrink must be over and the player free;
        // otherwise the next round's first use would be ignored too.
        scene.run(0.6f);
        EXPECT_FALSE(scene.frozen()) << "use " << use;
        EXPECT_NEAR(t.localScale().x, 1.0f - 0.1f * static_cast<float>(use), 1e-5f) << "use " << use;
    }
    // With its collider off, the emptied pile can no longer be hit by the interaction ray.
    EXPECT_FALSE(scene.component<dusk::SphereCollider>("StrawPile").enabled()) << "the ray no longer finds it";
    EXPECT_EQ(scene.played.values("puzzle_solved", "name"), std::vector<std::string>{"StrawPile"});
    pile.ReduceMonton();
    EXPECT_FALSE(scene.frozen()) << "a cleared pile does nothing";
    scene.run(1.6f);
    EXPECT_FALSE(veldrift::VelHud::Instance()->FillQuest->object().activeSelf()) << "the bar goes 1.5 s after";
}

// The bar shows the taps still to be made, a tenth each: 0.9 after the first, 0.1 after the ninth.
// The tenth empties it without opening the door, and one more tap completes the puzzle.
TEST(PuzzleScenarioTest, TheStuckDoorCountsTenTapsAndOpensOnTheEleventh) {
    PuzzleScene scene("puzzle-tapdoor", 0);
    auto& door = scene.component<CompletaSlider>("StuckDoor");
    dusk::ui::Image& bar = *veldrift::VelHud::Instance()->FillQuest;
    door.TapSuma();
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.9f);
    EXPECT_TRUE(bar.object().activeSelf());
    scene.run(1.0f);
    // Eight taps with no frame between them; each must count by itself.
    for (int tap = 2; tap <= 9; ++tap) door.TapSuma();
    EXPECT_NEAR(bar.fillAmount(), 0.1f, 1e-5f);
    // This is 2 s after the first tap but 1 s after the ninth, so the bar is still up only if
    // later taps restarted its 1.5 s. The next 0.6 s makes the pause 1.6 s and hides it.
    scene.run(1.0f);
    EXPECT_TRUE(bar.object().activeSelf()) << "each tap keeps the bar up for another 1.5 s";
    scene.run(0.6f);
    EXPECT_FALSE(bar.object().activeSelf()) << "a pause longer than 1.5 s hides it";
    door.TapSuma();
    EXPECT_EQ(door.tapsLeft(), 0);
    EXPECT_FALSE(bar.object().activeSelf()) << "the tenth tap hides the bar at once";
    EXPECT_FALSE(door.isCompleted());
    door.TapSuma();
    EXPECT_TRUE(door.isCompleted());
    EXPECT_EQ(scene.object("StuckDoor").layer(), 0) << "out of the interaction layers";
    // A tap on the finished door must not report it solved a second time; the list of names below
    // would then hold two entries.
    door.TapSuma();
    scene.run(1.0f);
    EXPECT_EQ(scene.component<dusk::Animator>("StuckDoor").currentStateName(), "doorOpen");
    EXPECT_EQ(scene.played.values("puzzle_solved", "name"), std::vector<std::string>{"StuckDoor"});
}

// Six parts are needed, and the board, made of three pieces, counts as one of them: three calls
// for the pieces plus five for the other parts reach the ending.
TEST(PuzzleScenarioTest, OnTheHardLevelsTheAltarCountsPiecesAndPartsUpToTheGoodEnding) {
    PuzzleScene scene("puzzle-altar-hard", 2);
    auto& altar = scene.component<GestorAltar>("Altar");
    EXPECT_EQ(altar.delivered(), 0);
    EXPECT_FALSE(scene.object("Altar/Board").activeSelf()) << "the board must be assembled";
    EXPECT_FALSE(scene.object("Altar/SkullEasy").activeSelf());
    // Compared by distance with a small tolerance, since world positions come out of float
    // arithmetic.
    EXPECT_NEAR(glm::distance(scene.object("Chalice").transform().position(),
                              scene.object("Hiding/PartPlace1").transform().position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(scene.object("Skull").transform().position(),
                              scene.object("Hiding/PartPlace3").transform().position()), 0.0f, 1e-4f);

    altar.PiezaOuija();
    altar.PiezaOuija();
    EXPECT_EQ(altar.delivered(), 0);
    altar.PiezaOuija();
    EXPECT_EQ(altar.delivered(), 1) << "the third piece completes the board: one part";
    // Parts 2 to 5, which leaves the game one short of its end.
    for (int part = 2; part <= 5; ++part) altar.item();
    EXPECT_EQ(scene.count("game_over"), 0u) << "the fifth part does not end the game";
    altar.item();
    scene.run(12.0f);  // the good ending's film
    EXPECT_EQ(scene.played.values("game_over", "ending"), std::vector<std::string>{"good"});
    // One event is expected per completed part and none for the first two board pieces, so the
    // recorded counts run from 1 to 6 without a gap or a repeat.
    std::vector<int> delivered;
    for (const auto& e : scene.played.named("altar")) delivered.push_back(e.at("delivered").get<int>());
    EXPECT_EQ(delivered, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(PuzzleScenarioTest, OnTheEasyLevelsTheBoardAndTheOldPartsStandOnTheAltar) {
    PuzzleScene scene("puzzle-altar-easy", 1);
    auto& altar = scene.component<GestorAltar>("Altar");
    EXPECT_EQ(altar.delivered(), 4) << "the board and three old parts count from the start";
    EXPECT_TRUE(scene.object("Altar/Board").activeSelf());
    EXPECT_FALSE(scene.object("Skull").activeSelf());
    EXPECT_FALSE(scene.object("Altar/BoardMarks").activeSelf());
    // Parts that already count must not be picked up and delivered again, so both the pickup
    // script and the collider are off.
    for (const char* part : {"Chalice", "Candlestick"}) {
        EXPECT_FALSE(scene.component<veldrift::InteractablePickupScript>(part).enabled()) << part;
        EXPECT_FALSE(scene.object(part).getComponent<dusk::Collider>()->enabled()) << part;
    }
}

TEST(PuzzleScenarioTest, TheRabbitLoopsItsWaypointsAndAShotStopsItAndShowsTheReward) {
    PuzzleScene scene("puzzle-rabbit", 0);
    auto& movement = scene.component<RenoMovement>("Buny");
    // Starts with the current target and grows when the target changes. Five entries mean four
    // changes, enough to pass from 2 back to 0 from whichever point it starts: 0, 1, 2, 0, 1 for
    // example.
    std::vector<int> targets{movement.nextPoint()};
    // Gives up after 5400 frames, 90 s of game time, so a rabbit that stands still fails the test
    // instead of hanging it.
    for (int i = 0; i < 90 * 60 && targets.size() < 5; ++i) {
        scene.runtime().frame(1.0f / 60.0f);
        if (movement.nextPoint() != targets.back()) targets.push_back(movement.nextPoint());
    }
    ASSERT_EQ(targets.size(), 5u) << "it keeps walking its loop";
    for (std::size_t i = 1; i < targets.size(); ++i) EXPECT_EQ(targets[i], (targets[i - 1] + 1) % 3) << "0, 1, 2 and round again";

    dusk::SceneObject& rabbit = scene.object("Buny");
    rabbit.getComponent<BunyQuest>()->Muerto();
    // Taken right after the hit; the second that follows would carry a rabbit still walking away
    // from it.
    const glm::vec3 where = rabbit.transform().position();
    scene.run(1.0f);
    EXPECT_FALSE(rabbit.getComponent<dusk::NavMeshAgent>()->enabled());
    EXPECT_FALSE(rabbit.getComponent<dusk::SphereCollider>()->enabled());
    EXPECT_TRUE(scene.object("Buny/Dead").activeSelf());
    EXPECT_TRUE(scene.object("Buny/Duck").activeSelf());
    EXPECT_LT(glm::distance(rabbit.transform().position(), where), 1e-4f) << "it moves no more";
}

// Returns the bytes of a real 32 by 32 PNG, written to a file and read back in binary. The width
// of 32 is what the computer test later looks for in the decoded picture.
std::string guestPicture() {
    const auto file = dusk::test::tempDir("guest-picture") / "guest.png";
    EXPECT_TRUE(dusk::writePng(file.string(), dusk::Image(32, 32, 4)));
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Types a name on the computer and plays until its download (if any) ends.
void enterName(PuzzleScene& scene, EasterEgg& computer, const std::string& name, bool downloads = false) {
    computer.SacaTeclado();
    scene.run(0.1f);
    auto* keyboard = scene.runtime().service<dusk::ui::ScreenKeyboard>();
    // A failure here returns from this helper and not from the test that called it.
    ASSERT_TRUE(keyboard->visible());
    keyboard->type(name);
    keyboard->enter();
    // Remembers how many downloads have been reported, so that an earlier one does not end the
    // wait.
    const std::size_t before = scene.count("download");
    // The server answers in real time while the game moves by frames, hence the short sleep beside
    // each frame. The wait ends at the first new event or after 600 rounds, at least 3 s.
    for (int i = 0; downloads && i < 600 && scene.count("download") == before; ++i) {
        scene.run(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    scene.run(0.1f);
}

TEST(PuzzleScenarioTest, TheComputerShowsAGuestsPictureOnceAndOnlyForAGuest) {
    // Declared outside the loop, so that the server outlives each of the scenes that ask it for
    // pictures.
    dusk::test::LocalHttpServer server;
    server.answer("/guests/ophelia.png", {.body = guestPicture()});
    // A known guest whose address answers with a web page: the name still solves the puzzle, but
    // the download is refused for its type.
    server.answer("/guests/violet.png", {.type = "text/html", .body = "<html>"});
    // Capital letters are lowered before the name is looked up and shown, while a trailing space
    // is kept and makes the name unknown. An empty reason stands for a download that succeeded,
    // null for none at all.
    const struct {
        const char* typed;
        const char* screen;
        bool solved;
        const char* downloadReason;  // null: no download
    } cases[] = {
        {"OPHELIA", "Guest: ophelia", true, ""},
        {"Violet", "Guest: violet", true, "type"},
        {"ophelia ", "Guest: ophelia ", false, nullptr},
        {"nobody", "Guest: nobody", false, nullptr},
    };
    for (const auto& c : cases) {
        PuzzleScene scene(std::string("puzzle-computer-") + c.typed, 0);
        auto& computer = scene.component<EasterEgg>("Computer");
        // Must be set before the name is entered, since the entry starts the download from this
        // address.
        computer.direccionFotos = server.url("/guests/");
        enterName(scene, computer, c.typed, c.downloadReason != nullptr);
        EXPECT_EQ(scene.object("Computer/ScreenText").getComponent<dusk::WorldText>()->text, c.screen);
        EXPECT_FALSE(scene.frozen()) << c.typed;
        EXPECT_EQ(scene.count("puzzle_solved"), c.solved ? 1u : 0u) << c.typed;
        EXPECT_TRUE(computer.used()) << c.typed << ": right or wrong, the computer is used up";
        EXPECT_EQ(scene.object("Computer").layer(), 0) << c.typed;
        const auto downloads = scene.played.named("download");
        // Fatal, because the lines below index the first download.
        ASSERT_EQ(downloads.size(), c.downloadReason ? 1u : 0u) << c.typed;
        if (c.downloadReason == nullptr) continue;
        EXPECT_EQ(downloads[0].at("reason"), c.downloadReason) << c.typed;
        const bool ok = std::string(c.downloadReason).empty();
        EXPECT_EQ(downloads[0].at("ok"), ok);
        EXPECT_EQ(computer.picture().width, ok ? 32 : 0);
        const auto terms = scene.played.values("message", "term");
        EXPECT_EQ(std::count(terms.begin(), terms.end(), "downloadFailed"), ok ? 0 : 1) << c.typed;
        if (!ok) continue;
        // The second use is made on the same scene after a success: it must leave the picture in
        // place and start no new download.
        enterName(scene, computer, "nobody");
        EXPECT_EQ(scene.played.values("message", "term").back(), "easterusado") << "a second use only says so";
        EXPECT_EQ(scene.count("download"), 1u);
        EXPECT_EQ(computer.picture().width, 32);
    }
}

// The same item number can hand over different objects: 11 gives one board piece on level 1 and
// the other on level 2. The reward is recorded and the window closes even when there is nothing to
// hand over, as with item 4.
TEST(PuzzleScenarioTest, AHintPutsTheAskedItemInTheHandAndClosesTheHintWindow) {
    const struct {
        int difficulty;
        int item;
        const char* held;  // null: nothing handed over
    } cases[] = {
        {0, 8, "Medal"}, {0, 9, "Photo"}, {1, 11, "BoardPieceA"}, {2, 11, "BoardPieceB"}, {0, 4, nullptr},
    };
    for (const auto& c : cases) {
        PuzzleScene scene("puzzle-hint-" + std::to_string(c.item) + "-" + std::to_string(c.difficulty), c.difficulty);
        scene.runtime().time().setTimeScale(0.0f);  // the hint window stops the game
        scene.runtime().findComponent<veldrift::AdsGestion>()->DameItemQuest(c.item);
        const dusk::SceneObject* held = veldrift::InteractionManagerScript::Instance()->getHeldObject();
        // An empty hand is turned into the word "nothing", so both outcomes compare as strings.
        EXPECT_EQ(held ? held->name() : std::string("nothing"), c.held ? c.held : "nothing") << "item " << c.item;
        EXPECT_EQ(scene.runtime().time().timeScale(), 1.0f) << "item " << c.item << ": the window closes";
        EXPECT_EQ(scene.played.values("reward", "kind"), std::vector<std::string>{"hint"});
    }
}

TEST(PuzzleScenarioTest, EachRewardKindIsGrantedAtOnceAndAnUnknownOneAsNothing) {
    PuzzleScene scene("puzzle-rewards", 0);
    InstanceADS* rewards = InstanceADS::Instance();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->inGame());
    // Neither 6 nor 0 is a kind that can be granted, so no reward may be recorded for them.
    rewards->PideVideoRew(6);
    rewards->PideVideoRew(0);
    EXPECT_TRUE(scene.played.named("reward").empty());
    rewards->PideVideoRew(InstanceADS::kReload);
    rewards->PideVideoRew(InstanceADS::kContinue);
    EXPECT_EQ(scene.played.values("reward", "kind"), (std::vector<std::string>{"reload", "continue"}));
    // Waits out the fade before the next day begins. The first of the two day_started events comes
    // from the scene's opening.
    scene.run(GameGestor::Instance()->timeFade + 0.5f);
    const auto days = scene.played.named("day_started");
    ASSERT_EQ(days.size(), 2u) << "the continue starts the next day";
    EXPECT_EQ(days.back().at("day"), 2);
}

// The player reads the code on the study's plate and types it on the lock.
TEST(PuzzleScenarioTest, TheCodeLockScriptReadsTheCodeAndOpensTheLock) {
    PlayedGame played("puzzle-code-script");
    // Seeded before play so that the drawn code is the same on each run; the failure message
    // prints it for comparison with the script.
    played.game().runtime().random().reseed(7);
    ASSERT_EQ(played.play(PlayedGame::script("code_lock.json")), PlayScriptRunner::kFinished)
        << played.runner().failure() << " (the code drawn with seed 7 is "
        << played.game().runtime().findComponent<CogePassword>()->code() << ")";
    EXPECT_EQ(played.values("puzzle_solved", "name"), std::vector<std::string>{"CodeLock"});
}

// The straw pile cleared for the medal, the stuck cabinet forced for the
// photo, both laid on the altar: the sixth part ends the game well.
TEST(PuzzleScenarioTest, TheAltarScriptFinishesTheQuestWithTheGoodEnding) {
    PlayedGame played("puzzle-altar-script");
    played.game().runtime().random().reseed(7);
    ASSERT_EQ(played.play(PlayedGame::script("altar.json")), PlayScriptRunner::kFinished) << played.runner().failure();
    // The order counts as well: the pile has to be reported before the door.
    EXPECT_EQ(played.values("puzzle_solved", "name"), (std::vector<std::string>{"StrawPile", "StuckDoor"}));
    EXPECT_EQ(played.values("game_over", "ending"), std::vector<std::string>{"good"});
    EXPECT_EQ(played.named("altar").back().at("delivered"), 6);
}

} // namespace
