/*
 * Checks how AI graph JSON is turned into a linked graph. One test parses the intact fixture and
 * compares values, links and curves; another damages a copy of it in one way per case and expects
 * an error naming the place in the JSON; the last reads files from disk through AiAssetLibrary.
 * The first two parse with a registry that SetUp() fills with the test kinds, and errorOf() turns
 * a thrown LoadError into text to compare.
 */
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "GraphFixture.h"
#include "TestKinds.h"
#include "ai/AiAssetLibrary.h"
#include "ai/AiGraphLoader.h"
#include "platform/base/LoadError.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

class AiGraphLoaderTest : public ::testing::Test {
protected:
    // The fixture graph uses kinds such as CountingAction, which parsing would refuse as unknown
    // if they were not registered first.
    void SetUp() override { aitest::registerTestKinds(kinds); }

    // Returns an empty string when parsing succeeds, so a damaged graph that is wrongly accepted
    // fails the comparison with its expected message. Exceptions of other types pass through and
    // fail the test.
    std::string errorOf(const json& root) const {
        try {
            AiGraphLoader(kinds).parse(root, "ai/test.json");
        } catch (const dusk::LoadError& e) {
            return e.what();
        }
        return "";
    }

    // GoogleTest builds a new fixture object for each test, so kinds are registered into an empty
    // registry every time.
    AiKindRegistry kinds;
};

TEST_F(AiGraphLoaderTest, ReadsTheWholeGraph) {
    const auto graph = AiGraphLoader(kinds).parse(aitest::graphFixture(), "ai/test.json");
    // An ASSERT, because the lines below index up to entry 3 and must not run on a shorter list.
    ASSERT_EQ(graph->statsGoul.size(), 4u);
    // Compares pointers: difficulties 0 and 1 name the same stats and must share one object, not
    // hold two equal copies.
    EXPECT_EQ(graph->statsGoul[0], graph->statsGoul[1]);
    EXPECT_EQ(graph->statsGoul[3]->name, "Hard");
    EXPECT_EQ(graph->statsGoul[3]->lookRange, 12);
    EXPECT_FLOAT_EQ(graph->statsGoul[0]->walkSpeed, 1.5f);

    const State* pose = graph->forced.StPose;
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->name, "Pose");
    ASSERT_EQ(pose->actions.size(), 1u);
    // Pointer comparison again: a name in a state must resolve to the very object the graph
    // returns for that name. The transition checks below work the same way for decisions and
    // states.
    EXPECT_EQ(pose->actions[0], graph->action("Count"));
    ASSERT_EQ(pose->transitions.size(), 1u);
    EXPECT_EQ(pose->transitions[0].decision, graph->decision("Never"));
    EXPECT_EQ(pose->transitions[0].trueState, graph->forced.StPatrol);
    EXPECT_EQ(pose->transitions[0].falseState, graph->forced.remainState);
    // The cast is unchecked, so it relies on the fixture declaring "Always" as a FixedDecision and
    // "Waited" as a TimedDecision.
    EXPECT_TRUE(static_cast<aitest::FixedDecision*>(graph->decision("Always"))->answer);
    EXPECT_FLOAT_EQ(static_cast<aitest::TimedDecision*>(graph->decision("Waited"))->after, 0.5f);

    EXPECT_EQ(graph->forced.StChase->sceneGizmoColor, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(graph->forced.StPatrol->sceneGizmoColor, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(graph->forced.StInvest->sceneGizmoColor, glm::vec4(0.5f, 0.5f, 0.5f, 1));

    EXPECT_EQ(graph->WpTecho, (std::vector<std::string>{"/Waypoints/Home", "/Waypoints/Back", "/Waypoints/Far"}));
    // Curve::sample() writes its result through a pointer; this wraps it to return the single
    // value of a one-channel curve.
    const auto at = [](const dusk::Curve& c, float t) {
        float v = 0.0f;
        c.sample(t, &v);
        return v;
    };
    EXPECT_FLOAT_EQ(at(graph->lerpSubida, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(at(graph->lerpSubida, 0.5f), 0.5f);
    // Curves the file leaves out keep the jump's default shape.
    EXPECT_FLOAT_EQ(at(graph->rotaLerpSube, 0.5f), 1.0f);
    // Three points are sampled because a flat curve would also give 0 at time 1. The default
    // swings from 1 at 0.5 through 0 to -1 at 1.5.
    EXPECT_FLOAT_EQ(at(graph->rotaLerpSube, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(at(graph->rotaLerpSube, 1.5f), -1.0f);
    EXPECT_FLOAT_EQ(at(graph->rotaLerpBajada, 0.7f), 0.0f);
}

// One way to damage the fixture: a label for failure output, the edit itself, and text that the
// resulting error must contain.
struct BrokenGraph {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* message;
};

TEST_F(AiGraphLoaderTest, RefusesBrokenGraphsNamingThePlace) {
    // Each message gives the JSON path and then the reason, with list positions counted from 0.
    // For example, erasing entry 3 of the four in statsGoul leaves three, hence "found 3". The
    // curve with key times 0, 1 and 0.5 first runs backwards at its third key, hence
    // "rotaLerpSube[2]". A change to the loader's wording has to be repeated here.
    const std::vector<BrokenGraph> cases = {
        {"forced state missing", [](json& g) { g["controller"].erase("StPose"); },
         "ai/test.json: controller: no \"StPose\" (the standing-still state)"},
        {"remain sentinel missing", [](json& g) { g["controller"].erase("remainState"); },
         "ai/test.json: controller: no \"remainState\""},
        {"forced state names nothing", [](json& g) { g["controller"]["StChase"] = "Hunt"; },
         "ai/test.json: controller.StChase: no state named 'Hunt'"},
        {"forced state is the sentinel", [](json& g) { g["controller"]["StPatrol"] = "Remain"; },
         "ai/test.json: controller.StPatrol: is the remain state"},
        {"cinema leads out", [](json& g) { g["states"]["Cinema"]["transitions"] = json::parse(R"([{"decision": "Never", "trueState": "Remain", "falseState": "Pose"}])"); },
         "ai/test.json: states.Cinema.transitions[0]: StCinema may not lead out of itself (to 'Pose')"},
        {"one waypoint", [](json& g) { g["waypoints"]["WpTecho"] = json::array({"/Waypoints/Home"}); },
         "ai/test.json: waypoints.WpTecho: needs at least 2 waypoints (home and return point), found 1"},
        {"short floor list", [](json& g) { g["waypoints"]["WpSuelo"] = json::array(); },
         "ai/test.json: waypoints.WpSuelo: needs at least 2 waypoints"},
        {"no ceiling list", [](json& g) { g["waypoints"].erase("WpTecho"); }, "ai/test.json: waypoints: no \"WpTecho\""},
        {"relative waypoint path", [](json& g) { g["waypoints"]["WpTecho"][1] = "Waypoints/Back"; },
         "ai/test.json: waypoints.WpTecho[1]: expected a scene path starting with '/'"},
        {"three difficulties", [](json& g) { g["statsGoul"].erase(3); },
         "ai/test.json: statsGoul: needs one stats entry per difficulty 0 to 3, found 3"},
        {"stats named wrong", [](json& g) { g["statsGoul"][2] = "Normal"; }, "ai/test.json: statsGoul[2]: no stats named 'Normal'"},
        {"stats of the wrong kind", [](json& g) { g["stats"]["Easy"]["lookRange"] = 6.5; },
         "ai/test.json: stats.Easy.lookRange: expected an int, found a number"},
        {"unknown stats field", [](json& g) { g["stats"]["Easy"]["sightRange"] = 3; }, "ai/test.json: stats.Easy.sightRange: unknown key"},
        {"unknown kind", [](json& g) { g["decisions"]["Never"]["kind"] = "Telepathy"; },
         "ai/test.json: decisions.Never.kind: unknown kind 'Telepathy'"},
        {"no kind", [](json& g) { g["actions"]["Count"].erase("kind"); }, "ai/test.json: actions.Count: no \"kind\""},
        {"unknown kind field", [](json& g) { g["actions"]["Count"]["speed"] = 2; },
         "ai/test.json: actions.Count.speed: unknown field of CountingAction"},
        {"kind field of the wrong type", [](json& g) { g["decisions"]["Always"]["answer"] = "yes"; },
         "ai/test.json: decisions.Always.answer: expected a bool, found a string"},
        {"state runs a missing action", [](json& g) { g["states"]["Patrol"]["actions"][0] = "Walk"; },
         "ai/test.json: states.Patrol.actions[0]: no action named 'Walk'"},
        {"transition to a missing state", [](json& g) { g["states"]["Pose"]["transitions"][0]["trueState"] = "Hunt"; },
         "ai/test.json: states.Pose.transitions[0].trueState: no state named 'Hunt'"},
        {"transition without a false state", [](json& g) { g["states"]["Pose"]["transitions"][0].erase("falseState"); },
         "ai/test.json: states.Pose.transitions[0]: no \"falseState\""},
        {"transition asks a missing decision", [](json& g) { g["states"]["Pose"]["transitions"][0]["decision"] = "Maybe"; },
         "ai/test.json: states.Pose.transitions[0].decision: no decision named 'Maybe'"},
        {"misspelt state key", [](json& g) { g["states"]["Pose"]["transitons"] = json::array(); },
         "ai/test.json: states.Pose.transitons: unknown key"},
        {"curve running back", [](json& g) { g["curves"]["rotaLerpSube"] = json::parse("[[0, 0], [1, 1], [0.5, 0]]"); },
         "ai/test.json: curves.rotaLerpSube[2]: key times must rise"},
        {"unknown top key", [](json& g) { g["extra"] = 1; }, "ai/test.json: extra: unknown key"},
    };
    for (const BrokenGraph& c : cases) {
        // A new copy for each case, so that one case's damage cannot cause or hide the error of
        // the next.
        json graph = aitest::graphFixture();
        c.breakIt(graph);
        const std::string error = errorOf(graph);
        // Searches for the message instead of demanding equality, so a case may give just the
        // start, as "short floor list" does by leaving out the count. EXPECT lets the remaining
        // cases run after a failure, and the label tells which one it was.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": got \"" << error << "\"";
    }
}

TEST_F(AiGraphLoaderTest, UnreadableFilesNameTheFile) {
    const auto dir = dusk::test::tempDir("ai-loader");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // library reads it. The JSON breaks off inside an object, which makes it a parse error.
    std::ofstream(dir / "broken.json") << "{ \"stats\": { ";
    AiAssetLibrary library(dir);
    // The second file is deliberately not created. The literals decay to const char*, so both
    // pairs have one type despite their different lengths.
    for (const auto& [file, message] : {std::pair{"broken.json", "broken.json: parse error"},
                                        std::pair{"missing.json", "missing.json: cannot be read"}}) {
        std::string error;
        try {
            library.graph(file);
        } catch (const dusk::LoadError& e) {
            error = e.what();
        }
        // If nothing was thrown, the error text is still empty and the search fails, so a silent
        // success is caught too.
        EXPECT_NE(error.find(message), std::string::npos) << file << ": got \"" << error << "\"";
    }
}

} // namespace
