/*
 * Turns a creature graph's JSON into an AiGraph, checking shape and names as it goes. parse runs
 * one reader per section on the same graph, and later readers look up what earlier ones stored, so
 * names become plain pointers between assets the graph owns. An AiFilePlace travels along with the
 * JSON value to say where a failure lies. The first failure throws, and the half-built graph is
 * freed with its unique_ptr, so a caller gets a fully read graph or none.
 */
#include "ai/AiGraphLoader.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "ai/AiKindRegistry.h"
#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"

namespace {

using nlohmann::json;

void expectObject(const json& v, const AiFilePlace& place) { aiExpect(v.is_object(), "an object", v, place); }
void expectArray(const json& v, const AiFilePlace& place) { aiExpect(v.is_array(), "an array", v, place); }

// Refuses keys outside `allowed`, so a misspelt key is not silently ignored.
void onlyKeys(const json& object, std::initializer_list<std::string_view> allowed, const AiFilePlace& place) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || a == key;
        // The place includes the refused key itself, so the message points at the misspelt word.
        if (!known) place.key(key).fail("unknown key");
    }
}

// Returns a reference into the object passed in, so that object must outlive the result. `what`
// only explains the missing key in the message.
const json& required(const json& object, const char* key, const AiFilePlace& place, const char* what) {
    const auto it = object.find(key);
    if (it == object.end()) place.fail(std::string("no \"") + key + "\" (" + what + ")");
    return *it;
}

std::string nameAt(const json& v, const AiFilePlace& place) {
    aiExpect(v.is_string(), "a name", v, place);
    return v.get<std::string>();
}

// Turns a null search result into a load error, so callers can store or follow the pointer without
// a test of their own.
template <class T>
T* lookUp(T* found, const char* kind, const std::string& name, const AiFilePlace& place) {
    if (found == nullptr) place.fail(std::string("no ") + kind + " named '" + name + "'");
    return found;
}

// Ties a key under "controller" to the ForcedStates field it fills; role is the explanation shown
// when the key is absent.
struct ForcedEntry {
    const char* key;
    State* ForcedStates::*member;
    const char* role;
};

// Drives both the reading and the sentinel check in readForcedStates. A new entry also needs the
// array size raised and its key added to the onlyKeys list there, or the file that supplies it is
// refused.
const std::array<ForcedEntry, 8> kForcedEntries{{
    {"remainState", &ForcedStates::remainState, "the stay-where-you-are sentinel"},
    {"StAttack", &ForcedStates::StAttack, "the attack state"},
    {"StInvest", &ForcedStates::StInvest, "the investigate state"},
    {"StChase", &ForcedStates::StChase, "the chase state"},
    {"StPatrol", &ForcedStates::StPatrol, "the patrol state"},
    {"StCinema", &ForcedStates::StCinema, "the idle state while the AI is off"},
    {"StPose", &ForcedStates::StPose, "the standing-still state"},
    {"StSaltos", &ForcedStates::StSaltos, "the jumps state"},
}};

constexpr std::size_t kDifficultyLevels = 4;
constexpr std::size_t kMinimumWaypoints = 2;

} // namespace

// Tests for the file first so that a missing one is reported with its full path as well as its
// content name.
std::unique_ptr<AiGraph> AiGraphLoader::load(const std::filesystem::path& file, const std::string& name) const {
    if (!std::filesystem::exists(file)) throw dusk::LoadError(name + ": cannot be read (" + file.string() + ")");
    return parse(dusk::readContentJson(file, name), name);
}

// The order of the readers matters: states refer to decisions and actions, and the forced entries
// refer to states. Waypoints and curves depend on no other section.
std::unique_ptr<AiGraph> AiGraphLoader::parse(const json& root, const std::string& name) const {
    const AiFilePlace top(name, "");
    expectObject(root, top);
    onlyKeys(root, {"stats", "statsGoul", "decisions", "actions", "states", "controller", "waypoints", "curves"}, top);
    auto graph = std::make_unique<AiGraph>();
    graph->file = name;
    readStats(*graph, root, top);
    readAssets(*graph, root, top);
    readStates(*graph, root, top);
    readForcedStates(*graph, root, top);
    readWaypoints(*graph, root, top);
    readCurves(*graph, root, top);
    return graph;
}

// Fills the named stats first, then resolves the difficulty list against them. Several
// difficulties may name the same stats entry and then share one object.
void AiGraphLoader::readStats(AiGraph& graph, const json& root, const AiFilePlace& top) const {
    const AiFilePlace statsPlace = top.key("stats");
    const json& stats = required(root, "stats", top, "the creature's numbers by name");
    expectObject(stats, statsPlace);
    for (const auto& [key, value] : stats.items()) {
        const AiFilePlace place = statsPlace.key(key);
        expectObject(value, place);
        onlyKeys(value, {"attackRange", "lookRange", "searchDuration", "walkSpeed", "runSpeed"}, place);
        auto s = std::make_unique<EnemyStats>();
        s->name = key;
        // A number left out keeps the default EnemyStats gives it, so an entry may be as short as
        // {}.
        if (value.contains("attackRange")) AiFieldCodec<float>::read(value["attackRange"], s->attackRange, place.key("attackRange"));
        if (value.contains("lookRange")) AiFieldCodec<int>::read(value["lookRange"], s->lookRange, place.key("lookRange"));
        if (value.contains("searchDuration"))
            AiFieldCodec<float>::read(value["searchDuration"], s->searchDuration, place.key("searchDuration"));
        if (value.contains("walkSpeed")) AiFieldCodec<float>::read(value["walkSpeed"], s->walkSpeed, place.key("walkSpeed"));
        if (value.contains("runSpeed")) AiFieldCodec<float>::read(value["runSpeed"], s->runSpeed, place.key("runSpeed"));
        graph.stats.push_back(std::move(s));
    }

    const AiFilePlace byLevel = top.key("statsGoul");
    const json& levels = required(root, "statsGoul", top, "the stats of difficulties 0 to 3");
    expectArray(levels, byLevel);
    // Only a lower limit: a fifth name is accepted, but it must resolve like the others.
    if (levels.size() < kDifficultyLevels) {
        byLevel.fail("needs one stats entry per difficulty 0 to 3, found " + std::to_string(levels.size()));
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string statsName = nameAt(levels[i], byLevel.index(i));
        // Pushed in file order, which makes the position in the array the difficulty index.
        graph.statsGoul.push_back(lookUp(graph.enemyStats(statsName), "stats", statsName, byLevel.index(i)));
    }
}

// Both sections may be absent here. A state that then names a decision or action fails in
// readStates, where the lookup finds nothing.
void AiGraphLoader::readAssets(AiGraph& graph, const json& root, const AiFilePlace& top) const {
    if (const auto it = root.find("decisions"); it != root.end()) {
        expectObject(*it, top.key("decisions"));
        for (const auto& [key, value] : it->items()) {
            // The registry builds the object from the value, and the key becomes its name only
            // afterwards, so make does not see the name except through the place.
            auto decision = kinds_.decisions().make(value, top.key("decisions").key(key));
            decision->name = key;
            graph.decisions.push_back(std::move(decision));
        }
    }
    if (const auto it = root.find("actions"); it != root.end()) {
        expectObject(*it, top.key("actions"));
        for (const auto& [key, value] : it->items()) {
            auto action = kinds_.actions().make(value, top.key("actions").key(key));
            action->name = key;
            graph.actions.push_back(std::move(action));
        }
    }
}

// Works in two passes over the same object, so a transition may lead to any state in the file,
// including its own or one that comes later.
void AiGraphLoader::readStates(AiGraph& graph, const json& root, const AiFilePlace& top) const {
    const AiFilePlace statesPlace = top.key("states");
    const json& states = required(root, "states", top, "the state graph");
    expectObject(states, statesPlace);
    // Every state exists before any transition names one.
    for (const auto& [key, value] : states.items()) {
        auto state = std::make_unique<State>();
        state->name = key;
        graph.states.push_back(std::move(state));
    }
    for (const auto& [key, value] : states.items()) {
        const AiFilePlace place = statesPlace.key(key);
        expectObject(value, place);
        onlyKeys(value, {"actions", "transitions", "sceneGizmoColor"}, place);
        // Not null: the first pass made a state for this same key.
        State& state = *graph.state(key);
        if (const auto it = value.find("actions"); it != value.end()) {
            expectArray(*it, place.key("actions"));
            for (std::size_t i = 0; i < it->size(); ++i) {
                const AiFilePlace at = place.key("actions").index(i);
                const std::string actionName = nameAt((*it)[i], at);
                // The state borrows the action from the graph, so two states naming the same
                // action share one object and its fields. List order is kept.
                state.actions.push_back(lookUp(graph.action(actionName), "action", actionName, at));
            }
        }
        if (const auto it = value.find("transitions"); it != value.end()) {
            expectArray(*it, place.key("transitions"));
            for (std::size_t i = 0; i < it->size(); ++i) {
                const AiFilePlace at = place.key("transitions").index(i);
                const json& t = (*it)[i];
                expectObject(t, at);
                onlyKeys(t, {"decision", "trueState", "falseState"}, at);
                // All three keys are required. A branch that should change nothing still has to
                // name a state, and the remain state serves for that.
                Transition transition;
                const std::string decisionName = nameAt(required(t, "decision", at, "what to ask"), at.key("decision"));
                transition.decision = lookUp(graph.decision(decisionName), "decision", decisionName, at.key("decision"));
                const std::string yes = nameAt(required(t, "trueState", at, "where a yes leads"), at.key("trueState"));
                transition.trueState = lookUp(graph.state(yes), "state", yes, at.key("trueState"));
                const std::string no = nameAt(required(t, "falseState", at, "where a no leads"), at.key("falseState"));
                transition.falseState = lookUp(graph.state(no), "state", no, at.key("falseState"));
                state.transitions.push_back(transition);
            }
        }
        if (const auto it = value.find("sceneGizmoColor"); it != value.end()) {
            const AiFilePlace at = place.key("sceneGizmoColor");
            aiExpect(it->is_array() && (it->size() == 3 || it->size() == 4), "an array of 3 or 4 numbers", *it, at);
            // With three numbers the loop ends at index 2, so the fourth component keeps the
            // default from State.
            for (std::size_t c = 0; c < it->size(); ++c) AiFieldCodec<float>::read((*it)[c], state.sceneGizmoColor[int(c)], at.index(c));
        }
    }
}

// Fills the forced states, then checks two rules that need the whole set, which is why the checks
// wait until the first loop is done.
void AiGraphLoader::readForcedStates(AiGraph& graph, const json& root, const AiFilePlace& top) const {
    const AiFilePlace place = top.key("controller");
    const json& controller = required(root, "controller", top, "the states the creature is forced into");
    expectObject(controller, place);
    onlyKeys(controller,
             {"remainState", "StAttack", "StInvest", "StChase", "StPatrol", "StCinema", "StPose", "StSaltos"}, place);
    for (const ForcedEntry& entry : kForcedEntries) {
        const std::string stateName = nameAt(required(controller, entry.key, place, entry.role), place.key(entry.key));
        // For "StAttack" this writes graph.forced.StAttack through the member pointer in the
        // table.
        graph.forced.*entry.member = lookUp(graph.state(stateName), "state", stateName, place.key(entry.key));
    }
    // A forced entry equal to the sentinel could never be entered.
    for (const ForcedEntry& entry : kForcedEntries) {
        // The sentinel's own entry is skipped, as it would match itself. Comparing pointers is
        // enough because a name resolves to one State object.
        if (entry.member != &ForcedStates::remainState && graph.forced.*entry.member == graph.forced.remainState) {
            place.key(entry.key).fail("is the remain state, which is never entered");
        }
    }
    // The AI is parked in StCinema during link jumps and kills: it must not leave by itself.
    const State& cinema = *graph.forced.StCinema;
    // A cinema state without transitions passes. One whose trueState is the remain state but whose
    // falseState is another state fails, and the message gives the transition's index.
    for (std::size_t i = 0; i < cinema.transitions.size(); ++i) {
        const Transition& t = cinema.transitions[i];
        for (const State* target : {t.trueState, t.falseState}) {
            if (target != graph.forced.remainState) {
                top.key("states").key(cinema.name).key("transitions").index(i).fail(
                    "StCinema may not lead out of itself (to '" + target->name + "')");
            }
        }
    }
}

// The section and its WpTecho list are required, while WpSuelo may be left out and then stays
// empty. The paths are only checked as text here; they are matched to scene objects when a scene
// refers to the graph.
void AiGraphLoader::readWaypoints(AiGraph& graph, const json& root, const AiFilePlace& top) const {
    const AiFilePlace place = top.key("waypoints");
    const json& waypoints = required(root, "waypoints", top, "the scene paths of the patrol points");
    expectObject(waypoints, place);
    onlyKeys(waypoints, {"WpTecho", "WpSuelo"}, place);
    required(waypoints, "WpTecho", place, "the waypoints in use from the start");
    // Pairs a key with the list it fills, so both lists go through the same checks.
    for (auto [key, list] : {std::pair{"WpTecho", &graph.WpTecho}, std::pair{"WpSuelo", &graph.WpSuelo}}) {
        const auto it = waypoints.find(key);
        if (it == waypoints.end()) continue;
        const AiFilePlace at = place.key(key);
        expectArray(*it, at);
        // Counts entries, not distinct paths: one entry is refused, two pass.
        if (it->size() < kMinimumWaypoints) {
            at.fail("needs at least " + std::to_string(kMinimumWaypoints) + " waypoints (home and return point), found " +
                    std::to_string(it->size()));
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string path = nameAt((*it)[i], at.index(i));
            // The empty test must come first, since front() may not be called on an empty string.
            if (path.empty() || path.front() != '/') at.index(i).fail("expected a scene path starting with '/'");
            list->push_back(path);
        }
    }
}

// Replaces only the curves the file names; the others keep the defaults set in AiGraph.
void AiGraphLoader::readCurves(AiGraph& graph, const json& root, const AiFilePlace& top) const {
    const auto it = root.find("curves");
    if (it == root.end()) return;
    const AiFilePlace place = top.key("curves");
    expectObject(*it, place);
    onlyKeys(*it, {"rotaLerpBajada", "lerpBajada", "rotaLerpSube", "lerpSubida"}, place);
    for (auto [key, curve] : {std::pair{"rotaLerpBajada", &graph.rotaLerpBajada}, std::pair{"lerpBajada", &graph.lerpBajada},
                              std::pair{"rotaLerpSube", &graph.rotaLerpSube}, std::pair{"lerpSubida", &graph.lerpSubida}}) {
        const auto c = it->find(key);
        if (c == it->end()) continue;
        const AiFilePlace at = place.key(key);
        // An empty array is refused here, so progressCurve gets at least one key.
        aiExpect(c->is_array() && !c->empty(), "a non-empty array of [time, value] keys", *c, at);
        std::vector<float> times;
        std::vector<float> values;
        for (std::size_t i = 0; i < c->size(); ++i) {
            const json& k = (*c)[i];
            aiExpect(k.is_array() && k.size() == 2, "a [time, value] key", k, at.index(i));
            // Both numbers report the key's index as their place, so a bad time and a bad value in
            // key 2 both point at [2].
            float time = 0.0f;
            float value = 0.0f;
            AiFieldCodec<float>::read(k[0], time, at.index(i));
            AiFieldCodec<float>::read(k[1], value, at.index(i));
            // Equal times are refused too: with times 0, 0.5, 0.5 the failure is at index 2. The
            // first key has nothing before it and may hold any time.
            if (!times.empty() && time <= times.back()) at.index(i).fail("key times must rise");
            // The two lists grow together, so an index means the same key in both.
            times.push_back(time);
            values.push_back(value);
        }
        *curve = progressCurve(std::move(times), std::move(values));
    }
}
