/*
 * Turns JSON text into a checked list of steps. The text is parsed into an array, and a separate
 * reader for each element finds its kind in a fixed table, refuses fields that kind does not have
 * and fills in the values it needs. The first fault throws PlayScriptError, so a caller gets
 * either a whole script or none. Rules that span several steps, on where a scene may stand, are
 * checked in parse() as the list grows.
 */
#include "PlayScript.h"

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/base/JsonErrorText.h"

namespace {

using Kind = PlayStep::Kind;
using veldrift::InputManager;

struct KindInfo {
    const char* key;
    Kind kind;
    const char* extra;  // the one other field the step may have, or null
};

// One row for each kind: the key is both the JSON field that selects the step and the word label()
// prints. A new kind needs a row here and a case in fill(). The table only permits the extra
// field; whether it is required is decided in fill(), where "for" must be given and "timeout" has
// a default.
constexpr KindInfo kKinds[] = {
    {"wait", Kind::Wait, nullptr},       {"hold", Kind::Hold, "for"},         {"press", Kind::Press, nullptr},
    {"look", Kind::Look, nullptr},       {"walk_to", Kind::WalkTo, "timeout"}, {"tap", Kind::Tap, nullptr},
    {"set", Kind::Set, nullptr},         {"until", Kind::Until, "timeout"},   {"screenshot", Kind::Screenshot, nullptr},
    {"quit", Kind::Quit, nullptr},       {"scene", Kind::Scene, nullptr},
};

// How long an until or a walk_to waits when the script does not say.
constexpr double kDefaultTimeout = 60.0;

// The pointer leads into the constant table, so it stays valid. Null only means that the key
// selects no step; it may still be an extra field.
const KindInfo* kindOf(std::string_view key) {
    for (const KindInfo& k : kKinds)
        if (key == k.key) return &k;
    return nullptr;
}

// Reads one step; every complaint goes through fail(), which names the place.
class StepReader {
public:
    // Keeps a reference to `source`, so the string must outlive the reader.
    StepReader(const std::string& source, int index) : source_(source), index_(index) {}

    PlayStep read(const nlohmann::json& j) {
        if (!j.is_object()) fail("a step is an object, such as {\"wait\": 1}");
        const KindInfo* info = nullptr;
        // This pass only looks for the kind and skips other keys, because an extra field can come
        // before it: in {"for": 2, "hold": [...]} the "for" is met while the kind is still
        // unknown.
        for (const auto& [key, value] : j.items()) {
            const KindInfo* k = kindOf(key);
            if (k == nullptr) continue;
            if (info != nullptr) fail(std::string("two steps in one: '") + info->key + "' and '" + key + "'");
            info = k;
        }
        if (info == nullptr)
            fail("no step in it (one of scene, wait, hold, press, look, walk_to, tap, set, until, screenshot, quit)");
        // With the kind known, any other key must be its extra field. {"wait": 1, "timeout": 5}
        // fails here, since wait has none.
        for (const auto& [key, value] : j.items()) {
            if (key != info->key && (info->extra == nullptr || key != info->extra))
                fail("unknown field '" + key + "' in a " + info->key + " step");
        }
        PlayStep step;
        step.kind = info->kind;
        step.index = index_;
        // Set before fill(), whose helpers put this name into their messages.
        field_ = info->key;
        fill(step, j.at(info->key), j);
        return step;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw PlayScriptError(source_ + ": step " + std::to_string(index_) + ": " + what);
    }
    // Adds the current field to the message, as in "a.json: step 3: timeout: expected seconds (a
    // number of 0 or more)".
    [[noreturn]] void failField(const std::string& what) const { fail(field_ + ": " + what); }

    double number(const nlohmann::json& v, const char* what) const {
        // The type is tested first because get<double>() on a value that is no number would throw
        // the library's own exception instead of PlayScriptError.
        if (!v.is_number() || !std::isfinite(v.get<double>())) failField(std::string("expected ") + what);
        return v.get<double>();
    }
    double seconds(const nlohmann::json& v) const {
        const double s = number(v, "seconds (a number of 0 or more)");
        if (s < 0.0) failField("expected seconds (a number of 0 or more)");
        return s;
    }
    std::vector<float> numbers(const nlohmann::json& v, std::size_t count, const char* what) const {
        if (!v.is_array() || v.size() != count) failField(std::string("expected ") + what);
        std::vector<float> out;
        for (const auto& n : v) out.push_back(static_cast<float>(number(n, what)));
        return out;
    }
    // A hold may drive an axis or a button, but a press works by pushing a button down and letting
    // it go, so it passes false and an input with only an axis is refused.
    InputManager::eInput input(const nlohmann::json& v, bool axisAllowed) const {
        if (!v.is_string()) failField("expected an input name such as \"INPUT_INTERACT\"");
        const std::string name = v.get<std::string>();
        const std::optional<InputManager::eInput> id = InputManager::inputByName(name);
        if (!id) failField("unknown input '" + name + "'");
        const bool button = InputManager::engineButtonOf(*id) != nullptr;
        const bool axis = InputManager::engineAxisOf(*id) != nullptr;
        if (!button && !(axisAllowed && axis)) failField("no device feeds '" + name + "' in this game");
        return *id;
    }
    // Switches field_ to "timeout" so that a bad value is blamed on the right field. Call it after
    // the step's main value has been checked, or that value's faults would carry the wrong name.
    double timeout(const nlohmann::json& step) {
        if (!step.contains("timeout")) return kDefaultTimeout;
        field_ = "timeout";
        return seconds(step.at("timeout"));
    }

    void fill(PlayStep& step, const nlohmann::json& v, const nlohmann::json& whole) {
        switch (step.kind) {
        case Kind::Wait: step.seconds = seconds(v); break;
        case Kind::Hold: {
            if (!v.is_array() || v.size() != 2) failField("expected [INPUT_NAME, VALUE]");
            step.input = input(v[0], true);
            step.value = static_cast<float>(number(v[1], "[INPUT_NAME, VALUE]"));
            // Tested here so that a missing field gives a PlayScriptError; at() would throw the
            // JSON library's exception.
            if (!whole.contains("for")) fail("a hold step needs \"for\": SECONDS");
            field_ = "for";
            step.seconds = seconds(whole.at("for"));
            break;
        }
        case Kind::Press: step.input = input(v, false); break;
        case Kind::Look: {
            const auto a = numbers(v, 2, "[YAW, PITCH] in degrees");
            step.angles = {a[0], a[1]};
            break;
        }
        case Kind::WalkTo: {
            const auto p = numbers(v, 3, "[X, Y, Z]");
            step.point = {p[0], p[1], p[2]};
            step.seconds = timeout(whole);
            break;
        }
        case Kind::Tap: {
            const auto p = numbers(v, 2, "[X, Y] in canvas units");
            step.canvas = {p[0], p[1]};
            break;
        }
        case Kind::Scene:
            if (!v.is_string() || v.get<std::string>().empty()) failField("expected a scene's name, such as \"MainMenu\"");
            step.file = v.get<std::string>();
            break;
        case Kind::Set:
            if (!v.is_object() || v.empty()) failField("expected an object of settings, such as {\"Dificil\": 2}");
            // Only numbers and strings pass, since those are what the runner can store; true, null
            // and nested values are refused.
            for (const auto& [key, value] : v.items()) {
                if (!value.is_string() && !(value.is_number() && std::isfinite(value.get<double>())))
                    failField("'" + key + "' must be a number or a string");
            }
            step.fields = v;
            break;
        case Kind::Until:
            if (!v.is_object() || !v.contains("event") || !v.at("event").is_string())
                failField("expected an object with the \"event\" name and the fields to match");
            // The whole object is kept, "event" included, because the runner compares every field
            // in it with the journal's events.
            step.fields = v;
            step.seconds = timeout(whole);
            break;
        case Kind::Screenshot:
            if (!v.is_string() || v.get<std::string>().empty()) failField("expected a file name");
            step.file = v.get<std::string>();
            break;
        case Kind::Quit:
            // Only the boolean passes: {"quit": false} and {"quit": 1} are both refused.
            if (v != true) failField("expected true");
            break;
        }
    }

    const std::string& source_;
    int index_;
    // The field being read, for failField(); it changes when reading moves on to "for" or
    // "timeout".
    std::string field_;
};

} // namespace

std::string PlayStep::label() const {
    for (const KindInfo& k : kKinds)
        if (k.kind == kind) return "step " + std::to_string(index) + " (" + k.key + ")";
    return "step " + std::to_string(index);
}

// Reads the bytes unchanged and hands them to parse(), with the path as the name used in messages.
PlayScript PlayScript::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PlayScriptError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

PlayScript PlayScript::parse(const std::string& text, const std::string& source) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Rethrown as PlayScriptError so that callers have one type to catch for bad JSON and bad
        // steps alike.
        throw PlayScriptError(source + ": " + dusk::jsonErrorText(e));
    }
    if (!j.is_array()) throw PlayScriptError(source + ": a play script is a JSON array of steps");
    PlayScript script;
    bool head = true; // only set steps so far
    for (std::size_t i = 0; i < j.size(); ++i) {
        StepReader reader(source, static_cast<int>(i));
        PlayStep step = reader.read(j[i]);
        // [set, scene, set, wait] is accepted, while [wait, scene] fails at step 1.
        if (step.kind == Kind::Scene && !head)
            throw PlayScriptError(source + ": step " + std::to_string(i) +
                                  ": scene: the scene is chosen at the head, before every step but set");
        // Must run before push_back: openingScene() then sees only the earlier steps, so a name
        // found there belongs to another scene step.
        if (step.kind == Kind::Scene && !script.openingScene().empty())
            throw PlayScriptError(source + ": step " + std::to_string(i) + ": scene: the script names its scene twice");
        head = head && (step.kind == Kind::Set || step.kind == Kind::Scene);
        script.steps_.push_back(std::move(step));
    }
    return script;
}

// Stops at the first step that is neither set nor scene. The reader refuses an empty scene name,
// so for a parsed script an empty result means that no scene was named.
std::string PlayScript::openingScene() const {
    for (const PlayStep& step : steps_) {
        if (step.kind == Kind::Scene) return step.file;
        if (step.kind != Kind::Set) break;
    }
    return {};
}
