/*
 * Loads a menu scene from JSON and checks that the operations named in its control events are
 * really called, and that a wrong binding stops the load with a useful message. SettingsSink
 * publishes its methods under operation names; the scene text refers to them by object path,
 * component and name, and the loader joins the two. The fixture writes the text to a file and
 * loads it, after which the tests either work the controls or read the error.
 */
#include "UiTestBase.h"

#include "platform/base/LoadError.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace dusk::ui::test {
namespace {

// The menu's settings code, as a scene binds it to controls.
class SettingsSink : public Component {
    DUSK_COMPONENT(SettingsSink)
public:
    // The strings are what scene files use to find an operation, and they need not match the C++
    // names: "OnChangedVolume" leads to onChangedVolume. The four operations cover the three
    // shapes used here: no parameter, a bool and an int.
    static void describe(TypeBuilder<SettingsSink>& t) {
        t.operation("OnChangedVolume", &SettingsSink::onChangedVolume)
            .operation("toggleLookSmoothing", &SettingsSink::toggleLookSmoothing)
            .operation("SetLevel", &SettingsSink::setLevel)
            .operation("Resume", &SettingsSink::resume);
    }
    // The level starts at -1, a value the scene never passes, so a call with 3 can't be mistaken
    // for the initial state.
    int volumeCalls = 0, resumes = 0, level = -1;
    // Keeps every value in order, so a surplus call shows up as well as a wrong state.
    std::vector<bool> smoothing;
    void onChangedVolume() { ++volumeCalls; }
    void toggleLookSmoothing(bool on) { smoothing.push_back(on); }
    void setLevel(int l) { level = l; }
    void resume() { ++resumes; }
};

// The three controls hang from the top left corner, one below the other without overlap (20 to 80,
// 100 to 160 and 200 to 240 units down), so a tap on one can't hit another. A click carries no
// value, so the SetLevel binding supplies its own argument, 3; the toggle's binding has none and
// receives the event's bool. The error test below replaces pieces of this text literally, so a
// change of spacing here can break its searches.
const char* kMenu = R"({
  "scene": "menu",
  "objects": [
    { "name": "Settings", "components": [ { "type": "SettingsSink" } ] },
    { "name": "Menu", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 5 } } ],
      "children": [
        { "name": "Resume", "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                   "anchoredPosition": [20, -20], "sizeDelta": [200, 60] } },
            { "type": "Image", "fields": { "picture": "Panel", "type": "Sliced", "colour": [0.2, 0.2, 0.2, 1] } },
            { "type": "Button", "fields": { "onClick": [
                { "target": "/Settings", "component": "SettingsSink", "operation": "Resume" },
                { "target": "/Settings", "component": "SettingsSink", "operation": "SetLevel", "argument": 3 } ] } } ] },
        { "name": "Smooth", "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                   "anchoredPosition": [20, -100], "sizeDelta": [60, 60] } },
            { "type": "Image" },
            { "type": "Toggle", "fields": { "isOn": true, "onValueChanged": [
                { "target": "/Settings", "component": "SettingsSink", "operation": "toggleLookSmoothing" } ] } } ] },
        { "name": "Volume", "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                   "anchoredPosition": [20, -200], "sizeDelta": [400, 40] } },
            { "type": "Image" },
            { "type": "Slider", "fields": { "value": 0.5, "onValueChanged": [
                { "target": "/Settings", "component": "SettingsSink", "operation": "OnChangedVolume" } ] } } ] } ] } ]
})";

class SceneBindingTest : public UiTest {
protected:
    SceneBindingTest() {
        // The type has to be registered before a load, since the scene names it as a component.
        registry.add<SettingsSink>();
        // The process id keeps test processes that run side by side from writing to the same file.
        dir = std::filesystem::path(std::getenv("DUSK_TEST_TMP") ? std::getenv("DUSK_TEST_TMP") : "/tmp") /
              ("ui-scenes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    std::shared_ptr<SceneLoadOperation> load(const std::string& text) {
        const auto file = dir / "menu.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file. Each call overwrites the previous text.
        std::ofstream(file) << text;
        return runtime.sceneLoader().loadFile(file);
    }
    std::filesystem::path dir;
};

TEST_F(SceneBindingTest, ControlsBoundInASceneCallTheirOperations) {
    auto op = load(kMenu);
    ASSERT_TRUE(op->succeeded()) << op->error();
    auto* sink = runtime.find("/Settings")->getComponent<SettingsSink>();
    EXPECT_EQ(runtime.find("/Menu")->getComponent<Canvas>()->sortingOrder, 5);
    EXPECT_EQ(runtime.find("/Menu/Resume")->getComponent<Image>()->picture, Picture::Panel);

    driver.tap("/Menu/Resume");
    // The toggle is loaded with isOn true, so one tap must report false. The list holding just
    // that entry also shows that loading the initial state did not call the operation.
    driver.tap("/Menu/Smooth", 1);
    frame();
    EXPECT_EQ(sink->resumes, 1);
    EXPECT_EQ(sink->level, 3);
    EXPECT_EQ(sink->smoothing, std::vector<bool>{false}) << "the toggle passes its new state";
    // The call reaches the sink straight away, with no frame in between. A count of 1 means that
    // setting the initial 0.5 during the load was not reported as a change.
    runtime.find("/Menu/Volume")->getComponent<Slider>()->setValue(0.8f);
    EXPECT_EQ(sink->volumeCalls, 1) << "a parameterless operation reads the slider itself";
}

// Each case swaps one piece of a valid scene for a wrong one, so the error can have only that
// cause. The message has to name the object's path, the component and field, and the file. In the
// first case SetLevel wants an int, but the binding has no argument and the toggle offers a bool.
TEST_F(SceneBindingTest, ABadBindingStopsTheLoadNamingThePlace) {
    struct Case {
        std::string from, to, message;
    };
    const Case cases[] = {
        {R"("operation": "toggleLookSmoothing" } ] } } ] },)", R"("operation": "SetLevel" } ] } } ] },)",
         "/Menu/Smooth: Toggle.onValueChanged: operation 'SetLevel' takes an int and this event gives a bool"},
        {R"("picture": "Panel")", R"("picture": "Portrait")", "/Menu/Resume: Image.picture: unknown value 'Portrait'"},
    };
    for (const Case& c : cases) {
        std::string text = kMenu;
        const auto at = text.find(c.from);
        // If the searched text is no longer in the menu the test stops here, because replace()
        // throws when given npos as its position.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        auto op = load(text);
        EXPECT_FALSE(op->succeeded());
        EXPECT_NE(op->error().find(c.message), std::string::npos) << op->error();
        EXPECT_NE(op->error().find("menu.json"), std::string::npos) << op->error();
    }
}

} // namespace
} // namespace dusk::ui::test
