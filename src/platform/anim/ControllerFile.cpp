/*
 * Builds an AnimatorController from the parsed JSON of a controller file, resolving names to
 * indices or pointers on the way. Clips come first, then parameters, then a pass that creates all
 * machines and states, then a pass that resolves defaults and entries, since a target may name
 * something read later. Transitions between states and from any state come last. A problem throws,
 * and the half-built controller is dropped with it.
 */
#include "platform/anim/ControllerFile.h"

#include "platform/anim/ContentPlace.h"
#include "platform/base/LoadError.h"

namespace dusk {

namespace {

using nlohmann::json;

// Holds one load: the controller being filled and the place of the top level. Machines and states
// are passed around as indices because their vectors grow during the first pass, which can
// invalidate references.
class Reader {
public:
    Reader(std::string_view file, AnimatorController& c) : top_(file), c_(c) {}

    void read(const json& root, const ControllerFile::ClipLoader& loadClips) {
        top_.object(root);
        top_.onlyKeys(root, {"clips", "parameters", "default", "entry", "states", "machines", "transitions", "anyState"});
        if (!root.contains("clips")) top_.fail("missing 'clips' (the clip file)");
        const std::string clipFile = top_.key("clips").string(root["clips"]);
        // The loader's message becomes the text of a new LoadError placed at 'clips', so it shows
        // both which controller asked and what was wrong with the clip file.
        try {
            c_.clips = loadClips(clipFile);
        } catch (const LoadError& e) {
            top_.key("clips").fail(e.what());
        }
        // Must come before the machine bodies, as a state's speedParameter is looked up while the
        // state is read.
        if (root.contains("parameters")) readParameters(root["parameters"], top_.key("parameters"));
        // Index 0 is the top machine, whose body is the root object itself. Its path stays empty,
        // which pathBelow relies on.
        c_.machines.push_back({});
        readMachineBody(0, root, top_);
        readMachineTargets(0, root, top_);
        // Needs the states of all machines, as both ends are paths from the top machine.
        // Transitions of one state keep their order in this list.
        if (root.contains("transitions")) {
            const ContentPlace at = top_.key("transitions");
            const json& list = at.array(root["transitions"]);
            for (size_t i = 0; i < list.size(); ++i) readStateTransition(list[i], at.index(i));
        }
        if (root.contains("anyState")) {
            const ContentPlace at = top_.key("anyState");
            const json& list = at.array(root["anyState"]);
            for (size_t i = 0; i < list.size(); ++i) {
                at.index(i).object(list[i]);
                at.index(i).onlyKeys(list[i], {"to", "conditions", "exitTime", "duration", "toSelf"});
                c_.anyState.push_back(readTransition(list[i], at.index(i), 0));
            }
        }
    }

private:
    // A parameter is either a bare type, as in "Speed": "float", or an object, as in "Speed":
    // {"type": "float", "default": 1.5}. The type pointer lets both forms share the checks below,
    // and without a default the value stays 0.
    void readParameters(const json& v, const ContentPlace& at) {
        at.object(v);
        for (const auto& [name, desc] : v.items()) {
            const ContentPlace here = at.key(name);
            AnimParameter p;
            p.name = name;
            const json* type = &desc;
            if (desc.is_object()) {
                here.onlyKeys(desc, {"type", "default"});
                if (!desc.contains("type")) here.fail("missing 'type'");
                type = &desc["type"];
            }
            const std::string kind = here.string(*type);
            if (kind == "trigger") p.type = AnimParamType::Trigger;
            else if (kind == "bool") p.type = AnimParamType::Bool;
            else if (kind == "int") p.type = AnimParamType::Int;
            else if (kind == "float") p.type = AnimParamType::Float;
            else here.fail("unknown parameter type '" + kind + "' (known: trigger, bool, int, float)");
            if (desc.is_object() && desc.contains("default")) {
                const json& d = desc["default"];
                const ContentPlace dat = here.key("default");
                if (p.type == AnimParamType::Trigger) dat.fail("a trigger has no default");
                // The default must be of the parameter's own kind: 1 fails for a bool and 2.5 for
                // an int.
                if (p.type == AnimParamType::Bool) p.defaultValue = dat.boolean(d) ? 1.0f : 0.0f;
                if (p.type == AnimParamType::Int) {
                    if (!d.is_number_integer()) dat.fail("expected an int");
                    p.defaultValue = static_cast<float>(d.get<int>());
                }
                if (p.type == AnimParamType::Float) p.defaultValue = dat.number(d);
            }
            c_.parameters.push_back(std::move(p));
        }
    }

    // States and sub-machines (names, clips, speeds); targets come once all exist.
    void readMachineBody(int m, const json& v, const ContentPlace& at) {
        // States go in before sub-machines, so when the two share a name it is the machine that
        // gets reported.
        if (v.contains("states")) {
            const ContentPlace sat = at.key("states");
            for (const auto& [name, desc] : sat.object(v["states"]).items()) readState(m, name, desc, sat.key(name));
        }
        if (v.contains("machines")) {
            const ContentPlace mat = at.key("machines");
            for (const auto& [name, desc] : mat.object(v["machines"]).items()) {
                const ContentPlace here = mat.key(name);
                here.object(desc);
                here.onlyKeys(desc, {"default", "entry", "onEnter", "states", "machines"});
                checkName(m, name, here);
                AnimMachine child;
                child.name = name;
                child.path = pathBelow(m, name);
                child.parent = m;
                // Machines are numbered depth first, a parent before its children: with A holding
                // B, followed by C, the top is 0, A is 1, B is 2 and C is 3.
                const int index = static_cast<int>(c_.machines.size());
                c_.machines.push_back(std::move(child));
                // The parent is looked up again by index because the push above may have moved the
                // machines. This link is what lets the second pass find the child by name.
                c_.machines[static_cast<size_t>(m)].machines.push_back(index);
                readMachineBody(index, desc, here);
            }
        }
        // A machine holding only sub-machines passes, but each of those meets the same test, so
        // there is a state somewhere below every machine.
        if (c_.machines[static_cast<size_t>(m)].states.empty() && c_.machines[static_cast<size_t>(m)].machines.empty()) {
            at.fail(m == 0 ? "the controller has no states" : "the machine has no states");
        }
    }

    // Second pass over the same JSON, run once all machines and states exist. A machine needs a
    // default even if it has entries. Default and entry paths start at machine m, so inside Poses
    // the default "Sit" means "Poses/Sit", and a target outside Poses cannot be named.
    void readMachineTargets(int m, const json& v, const ContentPlace& at) {
        if (!v.contains("default")) at.fail("missing 'default'");
        c_.machines[static_cast<size_t>(m)].defaultTarget = targetBelow(m, at.key("default").string(v["default"]), at.key("default"));
        if (v.contains("entry")) {
            const ContentPlace eat = at.key("entry");
            const json& list = eat.array(v["entry"]);
            for (size_t i = 0; i < list.size(); ++i) {
                eat.index(i).object(list[i]);
                eat.index(i).onlyKeys(list[i], {"to", "conditions"});
                AnimTransition t = readTransition(list[i], eat.index(i), m, true);
                c_.machines[static_cast<size_t>(m)].entry.push_back(std::move(t));
            }
        }
        if (v.contains("onEnter")) {
            const ContentPlace oat = at.key("onEnter");
            if (m == 0) oat.fail("only a sub-state machine has an enter callback");
            const json& list = oat.array(v["onEnter"]);
            for (size_t i = 0; i < list.size(); ++i) {
                const ContentPlace cat = oat.index(i);
                cat.object(list[i]);
                cat.onlyKeys(list[i], {"operation", "argument"});
                if (!list[i].contains("operation")) cat.fail("missing 'operation'");
                AnimCall call{cat.key("operation").string(list[i]["operation"]), {}};
                if (list[i].contains("argument")) call.argument = cat.key("argument").argument(list[i]["argument"]);
                c_.machines[static_cast<size_t>(m)].onEnter.push_back(std::move(call));
            }
        }
        if (v.contains("machines")) {
            // No kind check is needed, as readMachineBody has already refused anything but an
            // object here.
            for (const auto& [name, desc] : v["machines"].items()) {
                AnimTarget child;
                // The result can go unchecked: the first pass linked a child of this name, and
                // checkName refused a state of the same name beside it, so child.index is a
                // machine index.
                findBelow(m, name, child);
                readMachineTargets(child.index, desc, at.key("machines").key(name));
            }
        }
    }

    void readState(int m, const std::string& name, const json& desc, const ContentPlace& at) {
        at.object(desc);
        at.onlyKeys(desc, {"clip", "speed", "speedParameter"});
        checkName(m, name, at);
        AnimState s;
        s.name = name;
        s.path = pathBelow(m, name);
        s.machine = m;
        if (desc.contains("clip")) {
            const std::string clip = at.key("clip").string(desc["clip"]);
            // The pointer goes into the clip set, which the controller keeps alive through
            // c_.clips.
            s.clip = c_.clips->find(clip);
            if (s.clip == nullptr) at.key("clip").fail("no clip '" + clip + "' in " + c_.clips->file);
        }
        if (desc.contains("speed")) s.speed = at.key("speed").number(desc["speed"]);
        if (s.speed < 0.0f) at.key("speed").fail("must not be below 0");
        if (desc.contains("speedParameter")) {
            s.speedParameter = parameter(desc["speedParameter"], at.key("speedParameter"));
            if (c_.parameters[static_cast<size_t>(s.speedParameter)].type != AnimParamType::Float) {
                at.key("speedParameter").fail("'" + c_.parameters[static_cast<size_t>(s.speedParameter)].name + "' is not a float");
            }
        }
        // Taken before the push below, the size is the index the new state will get: the fourth
        // state read is number 3.
        c_.machines[static_cast<size_t>(m)].states.push_back(static_cast<int>(c_.states.size()));
        c_.states.push_back(std::move(s));
    }

    // The transition is stored with its source state, so 'from' must name a state, while 'to' may
    // also name a machine.
    void readStateTransition(const json& v, const ContentPlace& at) {
        at.object(v);
        at.onlyKeys(v, {"from", "to", "conditions", "exitTime", "duration"});
        if (!v.contains("from")) at.fail("missing 'from'");
        const AnimTarget from = targetBelow(0, at.key("from").string(v["from"]), at.key("from"));
        if (from.machine) at.key("from").fail("'" + v["from"].get<std::string>() + "' is a machine, not a state");
        AnimTransition t = readTransition(v, at, 0);
        c_.states[static_cast<size_t>(from.index)].transitions.push_back(std::move(t));
    }

    // Shared by state, any-state and entry transitions. It reads whichever keys are present, so
    // the caller must first check that v is an object and limit its keys; that is what keeps
    // toSelf to any-state transitions and exitTime out of entries. base is the machine where the
    // path in 'to' starts.
    AnimTransition readTransition(const json& v, const ContentPlace& at, int base, bool entry = false) {
        AnimTransition t;
        if (!v.contains("to")) at.fail("missing 'to'");
        t.to = targetBelow(base, at.key("to").string(v["to"]), at.key("to"));
        if (v.contains("conditions")) {
            const ContentPlace cat = at.key("conditions");
            const json& list = cat.array(v["conditions"]);
            for (size_t i = 0; i < list.size(); ++i) t.conditions.push_back(readCondition(list[i], cat.index(i)));
        }
        if (v.contains("exitTime")) {
            // The flag tells an exit time of 0 from none at all, as exitTime is 0 in both cases.
            t.hasExitTime = true;
            t.exitTime = at.key("exitTime").number(v["exitTime"]);
            if (t.exitTime < 0.0f) at.key("exitTime").fail("must not be below 0");
        }
        if (v.contains("duration")) {
            t.duration = at.key("duration").number(v["duration"]);
            if (t.duration < 0.0f) at.key("duration").fail("must not be below 0");
        }
        if (v.contains("toSelf")) t.toSelf = at.key("toSelf").boolean(v["toSelf"]);
        // Refuses a transition that never says when it happens, such as one with only 'to' and
        // 'duration'. An entry may go without conditions.
        if (!entry && t.conditions.empty() && !t.hasExitTime) {
            at.fail("a transition needs conditions or an exit time");
        }
        return t;
    }

    // A condition is either a bare name, "Open", or an object such as {"parameter": "Count",
    // "mode": "greater", "value": 2}. The bare form leaves the mode at If and so suits only
    // triggers and bools.
    AnimCondition readCondition(const json& v, const ContentPlace& at) {
        AnimCondition c;
        if (v.is_string()) {
            c.parameter = parameter(v, at);
            const AnimParamType type = c_.parameters[static_cast<size_t>(c.parameter)].type;
            if (type != AnimParamType::Trigger && type != AnimParamType::Bool) {
                at.fail("'" + v.get<std::string>() + "' is " + animParamTypeName(type) + "; name a mode and a value");
            }
            return c;
        }
        at.object(v);
        at.onlyKeys(v, {"parameter", "mode", "value"});
        if (!v.contains("parameter")) at.fail("missing 'parameter'");
        c.parameter = parameter(v["parameter"], at.key("parameter"));
        const AnimParameter& p = c_.parameters[static_cast<size_t>(c.parameter)];
        // A missing mode counts as "if", so an object that names only an int or float parameter
        // fails the type check below instead of getting some default comparison.
        const std::string mode = v.contains("mode") ? at.key("mode").string(v["mode"]) : "if";
        struct Mode { const char* name; AnimConditionMode mode; bool takesValue; };
        static constexpr Mode kModes[] = {{"if", AnimConditionMode::If, false},          {"ifNot", AnimConditionMode::IfNot, false},
                                          {"greater", AnimConditionMode::Greater, true}, {"less", AnimConditionMode::Less, true},
                                          {"equals", AnimConditionMode::Equals, true},   {"notEqual", AnimConditionMode::NotEqual, true}};
        const Mode* found = nullptr;
        for (const Mode& m : kModes)
            if (mode == m.name) found = &m;
        if (found == nullptr) at.key("mode").fail("unknown mode '" + mode + "' (known: if, ifNot, greater, less, equals, notEqual)");
        c.mode = found->mode;
        // A trigger takes only if, a bool if or ifNot, an int the four comparisons, and a float
        // greater or less but neither equals nor notEqual.
        const bool allowed = (p.type == AnimParamType::Trigger && c.mode == AnimConditionMode::If) ||
                             (p.type == AnimParamType::Bool && !found->takesValue) ||
                             (p.type == AnimParamType::Int && found->takesValue) ||
                             (p.type == AnimParamType::Float &&
                              (c.mode == AnimConditionMode::Greater || c.mode == AnimConditionMode::Less));
        if (!allowed) at.key("mode").fail("mode '" + mode + "' does not apply to the " + animParamTypeName(p.type) + " '" + p.name + "'");
        if (found->takesValue) {
            if (!v.contains("value")) at.fail("missing 'value'");
            // number() alone would accept 2.5 for an int parameter.
            if (p.type == AnimParamType::Int && !v["value"].is_number_integer()) at.key("value").fail("expected an int");
            c.threshold = at.key("value").number(v["value"]);
        } else if (v.contains("value")) {
            // A value beside if or ifNot is refused, since it would otherwise be dropped without a
            // word.
            at.key("value").fail("mode '" + mode + "' takes no value");
        }
        return c;
    }

    // Callers use the returned index without a range check, which holds because an unknown name
    // throws here.
    int parameter(const json& v, const ContentPlace& at) {
        const std::string name = at.string(v);
        const int index = c_.findParameter(name);
        if (index < 0) at.fail("no parameter '" + name + "'");
        return index;
    }

    // Resolves a path starting at machine m or throws. The message names the machine searched
    // unless it is the top one, whose path is empty: "no state or machine 'Run' in 'Poses'".
    AnimTarget targetBelow(int m, const std::string& path, const ContentPlace& at) {
        AnimTarget t;
        if (!findBelow(m, path, t)) {
            const std::string& where = c_.machines[static_cast<size_t>(m)].path;
            at.fail("no state or machine '" + path + "'" + (where.empty() ? "" : " in '" + where + "'"));
        }
        return t;
    }

    bool findBelow(int m, std::string_view path, AnimTarget& out) const { return c_.findBelow(m, path, out); }

    void checkName(int m, const std::string& name, const ContentPlace& at) const {
        // The slash separates the steps of a path, so a name containing one could not be told from
        // a path into a sub-machine.
        if (name.empty() || name.find('/') != std::string::npos) at.fail("a name must be non-empty and without '/'");
        AnimTarget existing;
        // Keys of one JSON object are already unique here, so the clash to catch is a state and a
        // sub-machine with the same name. Different machines may reuse a name, since their paths
        // differ.
        if (findBelow(m, name, existing)) at.fail("the name '" + name + "' is used twice in one machine");
    }

    // Sit in Poses gives "Poses/Sit"; directly below the top machine it gives just "Sit", without
    // a leading slash.
    std::string pathBelow(int m, const std::string& name) const {
        const std::string& parent = c_.machines[static_cast<size_t>(m)].path;
        return parent.empty() ? name : parent + "/" + name;
    }

    ContentPlace top_;
    AnimatorController& c_;
};

} // namespace

std::shared_ptr<const AnimatorController> ControllerFile::read(const json& root, std::string_view file,
                                                               const ClipLoader& loadClips) {
    auto controller = std::make_shared<AnimatorController>();
    controller->file = std::string(file);
    // The reader lives for this one call and fills the controller while it can still be changed;
    // the caller receives it as const.
    Reader(file, *controller).read(root, loadClips);
    return controller;
}

} // namespace dusk
