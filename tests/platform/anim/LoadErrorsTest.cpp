/*
 * Feeds malformed controller, clip and timeline texts to their readers and checks that each is
 * refused with a message giving the file name and the place in the JSON. A table row holds a kind,
 * a text and the expected start of the message. errorOf parses the text, passes it to the reader
 * for that kind and returns what the thrown LoadError says. Small helpers paste a fragment into a
 * whole controller, so a row need show little more than its mistake. A last test loads the example
 * content through the asset system.
 */
#include "AnimFixture.h"
#include "platform/anim/ClipFile.h"
#include "platform/base/ContentJson.h"
#include "platform/anim/ControllerFile.h"
#include "platform/anim/TimelineFile.h"
#include "platform/base/LoadError.h"

namespace dusk::test {
namespace {

class LoadErrorsTest : public AnimFixture {
protected:
    // Picks the reader in errorOf. Controllers and timelines get the clip lookup because they name
    // clip files; clips and timelines get the registry because they name components and
    // operations.
    enum class Kind { Controller, Clips, Timeline };

    // The message of the LoadError that reading `text` as a file of `kind` throws ("" if none).
    std::string errorOf(Kind kind, const std::string& text) {
        // The lookup uses the fixture's real assets, so anim/figure.clips.json resolves to the
        // example clips. A missing file fails inside this call, and its own message then appears
        // behind "bad.json: clips:".
        const auto clips = [this](const std::string& f) { return system.assets().clips(f); };
        // Parsing happens inside the try as well, so a syntax error or an overflowing number such
        // as 1e999 is reported the same way as a mistake the reader finds.
        try {
            if (kind == Kind::Controller) ControllerFile::read(parseContentJson(text, "bad.json"), "bad.json", clips);
            if (kind == Kind::Clips) ClipFile::read(parseContentJson(text, "bad.json"), "bad.json", registry);
            if (kind == Kind::Timeline) TimelineFile::read(parseContentJson(text, "bad.json"), "bad.json", clips, registry);
        } catch (const LoadError& e) {
            // Only a LoadError becomes a result. An exception of another type leaves errorOf and
            // fails the running test.
            return e.what();
        }
        // Reached when the text was read without complaint. The empty string differs from every
        // expected message, so a bad text that loads fails its row.
        return {};
    }
};

// A controller around the given states, transitions and extra top-level keys.
std::string controller(const std::string& states, const std::string& more = {}) {
    // Both arguments are pasted in as raw JSON. `more` lands straight after the states object, so
    // it has to begin with a comma. The default is always "A", so the states passed in need an "A"
    // for the default to resolve.
    return R"({ "clips": "anim/figure.clips.json",
                "parameters": { "go": "trigger", "n": "int", "f": "float" },
                "default": "A", "states": )" + states + more + "}";
}
// Two valid states for the transition rows: "A" to "B" resolves, which leaves the conditions or
// timing as the mistake, while a transition to "C" has no target.
const std::string kStates = R"({ "A": { "clip": "Idle" }, "B": { "clip": "Walk" } })";
// The transition is the only one in its list, so messages about it point at transitions[0].
std::string withTransition(const std::string& transition) {
    return controller(kStates, R"(, "transitions": [ )" + transition + " ]");
}

TEST_F(LoadErrorsTest, BrokenFilesAreRefusedNamingTheFileAndThePlace) {
    struct Case {
        Kind kind;
        std::string text;
        // Only the start of the error is compared, so a reader or the JSON parser may add detail
        // after it.
        std::string message;
    };
    // Some places follow from the numbers in the text. The first text is 11 characters long, so
    // the parser runs out of input at column 12. Key times 0.5 then 0.2 fail at keys[1], the first
    // that does not increase, and a key at 2 lies beyond a length of 1. In the timeline, Walk
    // covers 0 to 2 s, so Wave starting at 1 s is reported at items[1].
    const Case cases[] = {
        {Kind::Controller, R"({ "clips": )", "bad.json: parse error at line 1, column 12"},
        {Kind::Controller, R"({ "clips": "anim/figure.clips.json", "states": { "A": {} } })", "bad.json: top level: missing 'default'"},
        {Kind::Controller, R"({ "clips": "anim/none.clips.json", "default": "A", "states": { "A": {} } })",
         "bad.json: clips: anim/none.clips.json: cannot read the file"},
        {Kind::Controller, controller(R"({ "A": { "clip": "Run" } })"), "bad.json: states.A.clip: no clip 'Run' in anim/figure.clips.json"},
        {Kind::Controller, controller(R"({ "A": { "clpi": "Idle" } })"), "bad.json: states.A: unknown key 'clpi' (known: clip, speed, speedParameter)"},
        {Kind::Controller, controller(R"({ "A": { "speedParameter": "n" } })"), "bad.json: states.A.speedParameter: 'n' is not a float"},
        {Kind::Controller, withTransition(R"({ "from": "A", "to": "C", "conditions": ["go"] })"),
         "bad.json: transitions[0].to: no state or machine 'C'"},
        {Kind::Controller, withTransition(R"({ "from": "A", "to": "B", "conditions": ["jump"] })"),
         "bad.json: transitions[0].conditions[0]: no parameter 'jump'"},
        {Kind::Controller, withTransition(R"({ "from": "A", "to": "B", "conditions": ["n"] })"),
         "bad.json: transitions[0].conditions[0]: 'n' is int; name a mode and a value"},
        {Kind::Controller, withTransition(R"({ "from": "A", "to": "B", "conditions": [ { "parameter": "go", "mode": "greater", "value": 1 } ] })"),
         "bad.json: transitions[0].conditions[0].mode: mode 'greater' does not apply to the trigger 'go'"},
        {Kind::Controller, withTransition(R"({ "from": "A", "to": "B", "conditions": [ { "parameter": "n", "mode": "equals", "value": 1.5 } ] })"),
         "bad.json: transitions[0].conditions[0].value: expected an int"},
        {Kind::Controller, withTransition(R"({ "from": "A", "to": "B", "duration": 0.2 })"),
         "bad.json: transitions[0]: a transition needs conditions or an exit time"},
        {Kind::Controller, withTransition(R"({ "from": "A", "to": "B", "exitTime": -1 })"), "bad.json: transitions[0].exitTime: must not be below 0"},
        {Kind::Controller, controller(kStates, R"(, "machines": { "M": { "default": "X", "states": { "Y": {} } } })"),
         "bad.json: machines.M.default: no state or machine 'X' in 'M'"},
        {Kind::Controller, controller(kStates, R"(, "machines": { "A": { "default": "Y", "states": { "Y": {} } } })"),
         "bad.json: machines.A: the name 'A' is used twice in one machine"},
        {Kind::Clips, R"({ "clips": { "C": { "length": 1, "tracks": [ { "path": "Body", "property": "position", "keys": [[0.5, [0, 0, 0]], [0.2, [0, 1, 0]]] } ] } } })",
         "bad.json: clips.C.tracks[0].keys[1]: key times must increase"},
        {Kind::Clips, R"({ "clips": { "C": { "length": 1, "tracks": [ { "path": "Body", "property": "rotation", "keys": [[2, [0, 0, 0]]] } ] } } })",
         "bad.json: clips.C.tracks[0].keys[0]: time 2.000000 is outside the clip's length"},
        {Kind::Clips, R"({ "clips": { "C": { "length": 1, "tracks": [ { "path": "Body", "property": "colour", "keys": [[0, 1]] } ] } } })",
         "bad.json: clips.C.tracks[0].property: unknown property 'colour' (known: position, rotation, scale, float)"},
        {Kind::Clips, R"({ "clips": { "C": { "length": 1, "tracks": [ { "path": "Lamp", "property": "float", "component": "AnimReceiver", "operation": "Shine", "keys": [[0, 1]] } ] } } })",
         "bad.json: clips.C.tracks[0].operation: AnimReceiver has no operation 'Shine'"},
        {Kind::Clips, R"({ "clips": { "C": { "length": 1, "tracks": [ { "path": "Lamp", "property": "float", "component": "AnimReceiver", "operation": "Cue", "keys": [[0, 1]] } ] } } })",
         "bad.json: clips.C.tracks[0].operation: AnimReceiver.Cue does not take a float"},
        {Kind::Clips, R"({ "clips": { "C": { "length": 1, "events": [ { "time": 0.5 } ] } } })",
         "bad.json: clips.C.events[0]: an event needs 'time' and 'operation'"},
        {Kind::Clips, R"({ "clips": { "C": { "length": 1, "events": [ { "time": 0.5, "operation": "Nowhere" } ] } } })",
         "bad.json: clips.C.events[0].operation: no component has an operation 'Nowhere'"},
        {Kind::Clips, R"({ "clips": { "C": { "length": 1e999 } } })", "bad.json: number overflow parsing '1e999'"},
        {Kind::Timeline, R"({ "tracks": [ { "target": "/A", "clips": "anim/figure.clips.json", "items": [ { "clip": "Walk", "start": 0, "duration": 2 }, { "clip": "Wave", "start": 1 } ] } ] })",
         "bad.json: tracks[0].items[1].start: starts before the previous item ends"},
        {Kind::Timeline, R"({ "signals": [ { "time": 1, "target": "/A", "component": "AnimReceiver", "operation": "Cue", "argument": 3 } ] })",
         "bad.json: signals[0].argument: AnimReceiver.Cue takes a string"},
    };
    for (const Case& c : cases) {
        // substr shortens the actual error to the expected length and copes with a shorter or
        // empty one. The JSON text is printed on failure because the rows have no names.
        EXPECT_EQ(errorOf(c.kind, c.text).substr(0, c.message.size()), c.message) << c.text;
    }
}

TEST_F(LoadErrorsTest, TheExampleContentLoads) {
    EXPECT_NO_THROW(system.assets().controller("anim/figure.controller.json"));
    EXPECT_NO_THROW(system.assets().timeline("anim/figure.timeline.json"));
    // The controller refers to the same clip file, so its clips must equal those the assets return
    // for that path.
    EXPECT_EQ(system.assets().clips("anim/figure.clips.json"), system.assets().controller("anim/figure.controller.json")->clips);
}

} // namespace
} // namespace dusk::test
