/*
 * Writes scene files to a temporary folder, loads them and checks the live result. Wiring has a
 * field for each kind of value a file can set, and HookRecorder shows which hooks ran. A good
 * scene must come out built, wired and woken; a bad one must be refused with its file and place
 * named while the previous scene stays live. The remaining tests cover included templates, loading
 * across frames and objects kept through a scene switch.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/scene/GenericEvent.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "support/HookRecorder.h"

namespace dusk {

enum class Mood { Calm, Tense, Panic };
// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses the template. It also has to come before the first use of the traits for Mood.
template <>
struct EnumTraits<Mood> {
    // In the order of the enumerators, so a name's index is its value: "Panic" is at index 2, as
    // is Mood::Panic. A new mood needs its name at the same position.
    static constexpr std::array<std::string_view, 3> names{"Calm", "Tense", "Panic"};
};

namespace {

using test::HookRecorder;

// A component with one field of every kind a scene file can set.
class Wiring : public Component {
    DUSK_COMPONENT(Wiring)
public:
    // Ties the keys under "fields" in a scene file to members. A key not listed here is an error,
    // as the "sped" case below shows.
    static void describe(TypeBuilder<Wiring>& t) {
        t.field("target", &Wiring::target)
            .field("eyes", &Wiring::eyes)
            .field("recorder", &Wiring::recorder)
            .field("prefab", &Wiring::prefab)
            .field("onFire", &Wiring::onFire)
            .field("speed", &Wiring::speed)
            .field("count", &Wiring::count)
            .field("flag", &Wiring::flag)
            .field("text", &Wiring::text)
            .field("offset", &Wiring::offset)
            .field("mood", &Wiring::mood)
            .field("points", &Wiring::points);
    }
    // Written as a path: "." is the object itself, "Head/Eyes" starts at the object, and "/Logic"
    // starts at the scene's roots.
    Ref<SceneObject> target;
    Ref<Transform> eyes;
    // The file still gives an object's path; the reference goes to the component of this type on
    // that object, and loading fails if it has none.
    Ref<HookRecorder> recorder;
    // Set by the name of a template in the file, not by a path.
    ObjectTemplate prefab;
    GenericEvent onFire;
    // The defaults from here to mood differ from the values in the good scene, so a field that was
    // not set would show up in the checks.
    float speed = 1.0f;
    int count = 0;
    bool flag = false;
    std::string text;
    glm::vec3 offset{0.0f};
    Mood mood = Mood::Calm;
    std::vector<Ref<Transform>> points;
};

class SceneFileTest : public ::testing::Test {
protected:
    SceneFileTest() {
        // Files name component types by string, so both types must be registered before the first
        // load.
        registry.add<HookRecorder>();
        registry.add<Wiring>();
        // The good scene puts its template on layer "Player"; a layer name the runtime does not
        // know makes a load fail.
        runtime.layers().setName(10, "Player");
        // The process id keeps test processes that run at the same time out of each other's files.
        dir = std::filesystem::path(std::getenv("DUSK_TEST_TMP") ? std::getenv("DUSK_TEST_TMP") : "/tmp") /
              ("scenes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        HookRecorder::journal = &journal;
    }
    // Runs before the members are destroyed, so the static pointer is cleared while the list still
    // exists.
    ~SceneFileTest() override { HookRecorder::journal = nullptr; }

    // Loads through a real file, so errors carry the file name: the name "broken" shows up as
    // "broken.json". The load is finished on return, with no frame needed. A second call with the
    // same name overwrites the file.
    std::shared_ptr<SceneLoadOperation> loadText(const std::string& text, const std::string& name = "test") {
        const auto file = dir / (name + ".json");
        // The temporary stream closes at the end of this statement, so the text is fully on disk
        // before loadFile reads it.
        std::ofstream(file) << text;
        return runtime.sceneLoader().loadFile(file);
    }

    std::vector<std::string> journal;
    ComponentRegistry registry;
    // Built from registry, so it has to be declared after it.
    Runtime runtime{registry};
    std::filesystem::path dir;
};

// The Player template is used twice: placed in the scene as "Placed", and named by Spawner's
// prefab field for making instances later. Spawner also points at its own children, which come
// after its components in the text, so a reference may name an object that is written further
// down.
const char* kGoodScene = R"({
  "scene": "good",
  "templates": {
    "Player": { "name": "Player", "layer": "Player", "tag": "Player",
                "components": [ { "type": "Wiring", "fields": { "target": ".", "eyes": "Head/Eyes",
                                                                  "recorder": "/Logic" } } ],
                "children": [ { "name": "Head", "position": [0, 1.6, 0],
                                "children": [ { "name": "Eyes" } ] } ] }
  },
  "objects": [
    { "name": "Logic", "components": [ { "type": "HookRecorder", "fields": { "label": "logic" } } ] },
    { "name": "Spawner", "position": [1, 2, 3], "rotation": [0, 90, 0],
      "components": [ { "type": "Wiring", "fields": {
          "target": "/Logic", "recorder": "/Logic", "prefab": "Player",
          "speed": 2.5, "count": 3, "flag": true, "text": "hello", "offset": [1, 0, 0], "mood": "Panic",
          "points": ["/Spawner/A", "/Spawner/B"],
          "onFire": [ { "target": "/Logic", "component": "HookRecorder", "operation": "Ping" },
                      { "target": "/Logic", "component": "HookRecorder", "operation": "Say", "argument": "boo" },
                      { "target": "/Logic", "component": "HookRecorder", "operation": "Count", "argument": 4 } ] } } ],
      "children": [ { "name": "A" }, { "name": "B", "active": false } ] },
    { "template": "Player", "name": "Placed", "position": [5, 0, 0] }
  ]
})";

TEST_F(SceneFileTest, AGoodSceneIsBuiltWiredAndWoken) {
    auto op = loadText(kGoodScene);
    // Stops the test on failure, because the lines below follow pointers that exist only in a
    // loaded scene.
    ASSERT_TRUE(op->succeeded()) << op->error();
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(runtime.activeScene().name(), "good");
    // The label is already "logic" in awake: fields from the file are set before the hooks run,
    // unlike with a component added by code and labelled afterwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"logic.awake", "logic.enable"}));

    SceneObject* spawner = runtime.find("/Spawner");
    ASSERT_NE(spawner, nullptr);
    auto* w = spawner->getComponent<Wiring>();
    EXPECT_EQ(w->target.get(), runtime.find("/Logic"));
    EXPECT_EQ(w->recorder.get(), runtime.find("/Logic")->getComponent<HookRecorder>());
    EXPECT_FLOAT_EQ(w->speed, 2.5f);
    EXPECT_EQ(w->count, 3);
    EXPECT_TRUE(w->flag);
    EXPECT_EQ(w->text, "hello");
    EXPECT_EQ(w->mood, Mood::Panic);
    ASSERT_EQ(w->points.size(), 2u);
    // B is inactive in the file; a path reaches it all the same.
    EXPECT_FALSE(w->points[1]->object().activeSelf());
    // Shows that angles are degrees: a quarter turn about y brings forward onto the x axis. The
    // tolerance allows for rounding in the rotation.
    EXPECT_NEAR(spawner->transform().forward().x, 1.0f, 1e-5f);

    // Runs the three calls listed in the file: Ping without an argument, Say with text and Count
    // with the whole number 4.
    w->onFire.invoke();
    auto* rec = w->recorder.get();
    EXPECT_EQ(rec->pings, 1);
    EXPECT_EQ(rec->counted, 4);
    EXPECT_EQ(journal.back(), "logic.say boo");

    // The placed template instance resolves its relative references inside itself.
    auto* placed = runtime.find("/Placed")->getComponent<Wiring>();
    // "." in a template means the root of the instance. The placement's own name replaces the
    // template's, hence "/Placed" and not "/Player".
    EXPECT_EQ(placed->target.get(), runtime.find("/Placed"));
    EXPECT_EQ(placed->eyes.get(), &runtime.find("/Placed/Head/Eyes")->transform());
    // The file gives the layer by name; 10 is the number the fixture tied to "Player".
    EXPECT_EQ(runtime.find("/Placed")->layer(), 10);

    // A fresh instance at run time gets its own wiring.
    SceneObject* made = runtime.instantiate(w->prefab);
    ASSERT_NE(made, nullptr);
    // The same "." now leads to the new object: references are resolved for each instance, not
    // copied from the placed one.
    EXPECT_EQ(made->getComponent<Wiring>()->target.get(), made);
    EXPECT_NE(made, runtime.find("/Placed"));
    // Head sits 1.6 above the root and Eyes adds no offset, so with the instance at height 0 the
    // eyes are at 1.6.
    EXPECT_NEAR(made->getComponent<Wiring>()->eyes->position().y, 1.6f, 1e-5f);
}

// The message is a part of the expected error, not the whole of it; the test searches for it in
// the operation's error and in the log.
struct BrokenCase {
    const char* name;
    const char* text;
    const char* message;
};

// Most rows break a single rule, and the message gives the object's path, then the component and
// field where there is one, then the reason. When the loader's wording changes, these texts have
// to follow.
const BrokenCase kBroken[] = {
    {"not json", R"({"objects": [ )", "parse error at line 1, column 15"},
    {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
     "/A: unknown component type 'Nope'"},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "fields": {"sped": 1}}]}]})",
     "/A: Wiring: unknown field 'sped'"},
    {"wrong kind", R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "fields": {"speed": "fast"}}]}]})",
     "/A: Wiring.speed: expected a number, found a string"},
    {"wrong vector", R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "fields": {"offset": [1, 2]}}]}]})",
     "/A: Wiring.offset: expected an array of 3 numbers, found an array of 2"},
    {"broken reference",
     R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Wiring", "fields": {"target": "/A/C"}}]}]}]})",
     "/A/B: Wiring.target: no object at path '/A/C'"},
    {"missing component",
     R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "fields": {"recorder": "/A"}}]}]})",
     "/A: Wiring.recorder: object '/A' has no HookRecorder"},
    {"unknown operation",
     R"({"objects": [{"name": "A", "components": [{"type": "HookRecorder"}, {"type": "Wiring", "fields": {"onFire": [{"target": "/A", "component": "HookRecorder", "operation": "Pong"}]}}]}]})",
     "/A: Wiring.onFire: component type 'HookRecorder' has no operation 'Pong'"},
    {"wrong argument",
     R"({"objects": [{"name": "A", "components": [{"type": "HookRecorder"}, {"type": "Wiring", "fields": {"onFire": [{"target": "/A", "component": "HookRecorder", "operation": "Count", "argument": "x"}]}}]}]})",
     "operation 'Count' takes an int, the call passes a string"},
    {"unknown template", R"({"objects": [{"template": "Ghost", "name": "G"}]})", "/G: unknown template 'Ghost'"},
    {"template field",
     R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "fields": {"prefab": "Ghost"}}]}]})",
     "/A: Wiring.prefab: unknown template 'Ghost'"},
    {"broken template",
     R"({"templates": {"T": {"name": "T", "components": [{"type": "Wiring", "fields": {"target": "Missing"}}]}}, "objects": []})",
     "/T: Wiring.target: no object at path 'Missing'"},
    {"unknown layer", R"({"objects": [{"name": "A", "layer": "Sky"}]})", "/A: unknown layer 'Sky'"},
    {"unknown key", R"({"objects": [{"name": "A", "colour": 1}]})", "/A: unknown key 'colour'"},
    {"nameless", R"({"objects": [{"components": []}]})", "every object needs a name"},
    {"number past a double", R"({"objects": [{"name": "A", "position": [0, 1e999, 0]}]})",
     "number overflow parsing '1e999'"},
    {"scene name not text", R"({"scene": 5, "objects": []})", "broken.json: /: 'scene' must be a string"},
    {"template name not text", R"({"templates": {"T": {"name": 5}}, "objects": []})", "/?: 'name' must be a string"},
    {"key twice", R"({"objects": [{"name": "A", "tag": "x", "tag": "y"}]})", "key 'tag' appears twice"},
    {"nested too deep",
     [] {
         // Static because the row keeps only the pointer from c_str(); a local string would be
         // gone when the lambda returns.
         static std::string text;
         // Each round opens an object and an array, so the text goes 40000 levels deep, far beyond
         // 128. Nothing is ever closed, so the depth limit must act before the parser reaches the
         // end of the text.
         for (int i = 0; i < 20000; ++i) text += R"({"name": "N", "children": [)";
         return text.c_str();
     }(),
     "nested deeper than 128 levels"},
    {"position far away", R"({"objects": [{"name": "A", "position": [1e38, 0, 0]}]})",
     "/A: 'position' holds 1e+38, outside -100000..100000"},
    {"float field past a float",
     R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "fields": {"speed": 1e300}}]}]})",
     "/A: Wiring.speed: 1e+300 is beyond what a float holds"},
    {"bad enum", R"({"objects": [{"name": "A", "components": [{"type": "Wiring", "fields": {"mood": "Sleepy"}}]}]})",
     "/A: Wiring.mood: unknown value 'Sleepy'"},
    {"ambiguous path",
     R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}]}, {"name": "C", "components": [{"type": "Wiring", "fields": {"target": "/A/B"}}]}]})",
     "/C: Wiring.target: path '/A/B' is ambiguous: 2 objects there are named 'B'"},
    {"ambiguous relative path",
     R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}], "components": [{"type": "Wiring", "fields": {"points": ["B"]}}]}]})",
     "/A: Wiring.points: path 'B' is ambiguous: 2 objects there are named 'B'"},
    {"ambiguous root",
     R"({"objects": [{"name": "A"}, {"name": "A"}, {"name": "C", "components": [{"type": "Wiring", "fields": {"eyes": "/A"}}]}]})",
     "/C: Wiring.eyes: path '/A' is ambiguous: 2 objects there are named 'A'"},
};

TEST_F(SceneFileTest, BrokenFilesAreRefusedWithTheirPlaceNamed) {
    // Gives every broken load a live scene to leave alone; the checks at the end of the loop look
    // for it.
    ASSERT_TRUE(loadText(R"({"scene": "before", "objects": [{"name": "Kept"}]})", "before")->succeeded());
    for (const BrokenCase& c : kBroken) {
        // Made anew for each case, so a message logged by an earlier case cannot satisfy this one.
        LogCapture capture;
        // Echo is off just for the load, since the errors are expected here, and is turned on
        // again before the checks.
        Log::setEcho(false);
        auto op = loadText(c.text, "broken");
        Log::setEcho(true);
        // A refused load counts as done too, so code that waits for isDone() must also ask
        // succeeded().
        EXPECT_TRUE(op->isDone()) << c.name;
        EXPECT_FALSE(op->succeeded()) << c.name;
        EXPECT_NE(op->error().find("broken.json"), std::string::npos) << c.name << ": " << op->error();
        EXPECT_NE(op->error().find(c.message), std::string::npos) << c.name << ": " << op->error();
        EXPECT_TRUE(capture.contains(c.message)) << c.name;
        // Nothing of the refused scene is live; the previous one stays.
        EXPECT_EQ(runtime.activeScene().name(), "before") << c.name;
        EXPECT_NE(runtime.find("/Kept"), nullptr) << c.name;
        // Some cases hold a HookRecorder beside the faulty part, as "unknown operation" does. An
        // empty list shows that it was never woken.
        EXPECT_TRUE(journal.empty()) << c.name;
    }
}

// A bad value written in an included template file is reported with that
// file's name, wherever the template is placed.
TEST_F(SceneFileTest, ABadValueInATemplateFileNamesTheTemplateFile) {
    std::filesystem::create_directories(dir / "templates");
    // Makes the test folder the content directory. The variable belongs to the whole process, so
    // it is unset at the end for the tests that follow.
    setenv("DUSK_CONTENT_DIR", dir.c_str(), 1);
    const struct {
        const char* fields;
        const char* message;
    } cases[] = {
        {R"("fields": {"speed": "fast"})", "Wiring.speed: expected a number"},
        {R"("fields": {"target": "/Nowhere"})", "Wiring.target: no object at path '/Nowhere'"},
        {R"("fields": {"speed": 1e300})", "Wiring.speed: 1e+300 is beyond what a float holds"},
    };
    for (const auto& c : cases) {
        // Rewritten for each case. The case's text goes inside the component object, so the
        // closing brackets end the component, the list, the template, the templates and the file.
        std::ofstream(dir / "templates" / "lamp.json")
            << R"({"templates": {"Lamp": {"name": "Lamp", "components": [{"type": "Wiring", )" << c.fields << "}]}}}";
        LogCapture capture;
        Log::setEcho(false);
        // This file only places the template and has no fault of its own, so the error must name
        // lamp.json. The placement gives no name, so the object is called "Lamp" after the
        // template.
        auto op = loadText(R"({"include": ["templates/lamp.json"], "objects": [{"template": "Lamp"}]})", "broken");
        Log::setEcho(true);
        EXPECT_FALSE(op->succeeded()) << c.fields;
        EXPECT_NE(op->error().find("templates/lamp.json: /Lamp: " + std::string(c.message)), std::string::npos)
            << c.fields << ": " << op->error();
    }
    unsetenv("DUSK_CONTENT_DIR");
}

TEST_F(SceneFileTest, SiblingsMayShareANameThatNoPathNames) {
    // Two children share the name "Lamp", which is an error only when a path leads to it. Door is
    // unique, so both the relative and the absolute path to it resolve.
    auto op = loadText(R"({"objects": [{"name": "A", "children": [{"name": "Lamp"}, {"name": "Lamp"}, {"name": "Door"}],
        "components": [{"type": "Wiring", "fields": {"target": "Door", "eyes": "/A/Door"}}]}]})");
    ASSERT_TRUE(op->succeeded()) << op->error();
    EXPECT_EQ(runtime.find("/A")->getComponent<Wiring>()->target.get(), runtime.find("/A/Door"));
}

TEST_F(SceneFileTest, AsyncLoadReportsProgressAndSwapsBetweenFrames) {
    std::filesystem::create_directories(dir / "scenes");
    // loadSceneAsync takes the bare name "async" and finds it as scenes/async.json in the content
    // directory.
    std::ofstream(dir / "scenes" / "async.json") << kGoodScene;
    setenv("DUSK_CONTENT_DIR", dir.c_str(), 1);
    auto op = runtime.loadSceneAsync("async");
    // Set before the first frame, so the load cannot go live before the test has looked at the
    // waiting state.
    op->allowSceneActivation = false;
    // Limited to 200 rounds, so a load that gets stuck fails the checks below and does not hang
    // the test.
    for (int i = 0; i < 200 && op->progress() < 0.9f; ++i) {
        runtime.frame(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(op->isDone());
    // 0.9 is where a load stays while activation is held back.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(runtime.find("/Logic"), nullptr);
    // Only gives permission; the swap itself happens in the frame that follows.
    op->allowSceneActivation = true;
    runtime.frame(0.01f);
    unsetenv("DUSK_CONTENT_DIR");
    ASSERT_TRUE(op->succeeded()) << op->error();
    EXPECT_NE(runtime.find("/Logic"), nullptr);
}

TEST_F(SceneFileTest, PersistentObjectsSurviveASceneSwitch) {
    ASSERT_TRUE(loadText(kGoodScene)->succeeded());
    SceneObject* logic = runtime.find("/Logic");
    // Must come before the next load, which destroys what belongs to the old scene.
    runtime.dontDestroyOnLoad(logic);
    // Spawner is not kept, so it is held through a Ref that can be tested after the object is
    // gone.
    Ref<SceneObject> spawner(runtime.find("/Spawner"));
    journal.clear();
    ASSERT_TRUE(loadText(R"({"scene": "next", "objects": [{"name": "Other"}]})", "next")->succeeded());
    EXPECT_FALSE(spawner);
    EXPECT_EQ(runtime.find("/Logic"), logic);
    // Emptied before the switch and still empty: the kept object was neither disabled and
    // destroyed nor woken a second time.
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace dusk
