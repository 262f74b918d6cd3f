/*
 * Turns the parsed JSON of a clip file into a ClipSet, checking values as they are read so that
 * the first problem ends the load with an exception. Control goes down the nesting from file to
 * clips to tracks and events, and a ContentPlace passed along grows by one key or index per level.
 * Clips share the set's channel list, so a track stores only a channel index. A clip's length must
 * be read before its tracks and events, whose times are checked against it.
 */
#include "platform/anim/ClipFile.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/ContentPlace.h"
#include "platform/base/MathUtil.h"
#include "platform/scene/ComponentRegistry.h"

namespace dusk {

namespace {

using nlohmann::json;

ChannelProperty readProperty(const json& v, const ContentPlace& at) {
    const std::string name = at.string(v);
    if (name == "position") return ChannelProperty::Position;
    if (name == "rotation") return ChannelProperty::Rotation;
    if (name == "scale") return ChannelProperty::Scale;
    if (name == "float") return ChannelProperty::Float;
    at.fail("unknown property '" + name + "' (known: position, rotation, scale, float)");
}

// Appends one key to the flat values list: 1 float for a float track, 3 for position and scale, 4
// (x, y, z, w) for rotation, so two rotation keys take 8 floats. previousRotation is null for the
// first key and for other properties.
void readKeyValue(const json& v, ChannelProperty property, const ContentPlace& at, std::vector<float>& values,
                  const float* previousRotation) {
    if (property == ChannelProperty::Float) {
        values.push_back(at.number(v));
        return;
    }
    if (!v.is_array() || v.size() != 3) at.fail("expected [x, y, z]");
    glm::vec3 x{at.index(0).number(v[0]), at.index(1).number(v[1]), at.index(2).number(v[2])};
    if (property != ChannelProperty::Rotation) {
        values.insert(values.end(), {x.x, x.y, x.z});
        return;
    }
    // A quaternion and its negative give the same rotation, so the sign is free to choose. With a
    // previous key of (0, 0, 0, 1) and a new one of (0, 0.6, 0, -0.8) the dot product is -0.8, and
    // the key is stored as (0, -0.6, 0, 0.8).
    glm::quat q = math::fromEuler(x);
    // Keep neighbouring keys on the same hemisphere so blends take the short way.
    if (previousRotation != nullptr &&
        q.x * previousRotation[0] + q.y * previousRotation[1] + q.z * previousRotation[2] + q.w * previousRotation[3] <
            0.0f) {
        q = -q;
    }
    // previousRotation points into values itself, and growing the vector may move its storage, so
    // it must not be read after this insert.
    values.insert(values.end(), {q.x, q.y, q.z, q.w});
}

// The checks go from type to operation to argument kind because each needs the one before it.
// Whether the object at the track's path carries such a component is not looked at here.
void checkFloatTarget(const PoseChannel& channel, const ContentPlace& at, const ComponentRegistry& registry) {
    const ComponentType* type = registry.find(channel.component);
    if (type == nullptr) at.key("component").fail("unknown component type '" + channel.component + "'");
    const OperationInfo* op = type->operation(channel.operation);
    if (op == nullptr) at.key("operation").fail(channel.component + " has no operation '" + channel.operation + "'");
    if (op->argument != ArgKind::Float) {
        at.key("operation").fail(channel.component + "." + channel.operation + " does not take a float");
    }
}

void readTrack(const json& v, const ContentPlace& at, AnimationClip& clip, ClipSet& set,
               const ComponentRegistry& registry) {
    at.object(v);
    at.onlyKeys(v, {"path", "property", "interpolation", "keys", "component", "operation"});
    PoseChannel channel;
    if (v.contains("path")) {
        // Checked by hand because ContentPlace::string refuses an empty string, which is accepted
        // here.
        if (!v["path"].is_string()) at.key("path").fail("expected a string");
        channel.path = v["path"].get<std::string>();
    }
    if (!v.contains("property")) at.fail("missing 'property'");
    channel.property = readProperty(v["property"], at.key("property"));
    if (channel.property == ChannelProperty::Float) {
        if (!v.contains("component") || !v.contains("operation")) at.fail("a float track needs 'component' and 'operation'");
        channel.component = at.key("component").string(v["component"]);
        channel.operation = at.key("operation").string(v["operation"]);
        checkFloatTarget(channel, at, registry);
    } else if (v.contains("component") || v.contains("operation")) {
        at.fail("only a float track names a component and operation");
    }
    Interpolation interpolation = Interpolation::Linear;
    if (v.contains("interpolation")) {
        const std::string name = at.key("interpolation").string(v["interpolation"]);
        if (name == "smooth") interpolation = Interpolation::Smooth;
        else if (name != "linear") at.key("interpolation").fail("unknown interpolation '" + name + "' (known: linear, smooth)");
    }
    if (!v.contains("keys")) at.fail("missing 'keys'");
    const ContentPlace keysAt = at.key("keys");
    const json& keys = keysAt.array(v["keys"]);
    if (keys.empty()) keysAt.fail("a track needs at least one key");
    std::vector<float> times, values;
    for (size_t k = 0; k < keys.size(); ++k) {
        const ContentPlace keyAt = keysAt.index(k);
        if (!keys[k].is_array() || keys[k].size() != 2) keyAt.fail("expected [time, value]");
        const float time = keyAt.index(0).number(keys[k][0]);
        // Both ends are allowed: a clip of length 1 takes keys at 0 and at 1, but not at 1.01.
        if (time < 0.0f || time > clip.length) keyAt.fail("time " + std::to_string(time) + " is outside the clip's length");
        // Times must rise strictly, so no span between two keys is zero long. Times that differ
        // only beyond float precision count as equal and fail too.
        if (!times.empty() && time <= times.back()) keyAt.fail("key times must increase");
        const bool rotation = channel.property == ChannelProperty::Rotation;
        // The last four floats are the previous key after any sign flip, so each key is aligned to
        // the stored form of its neighbour and not to the raw one.
        const float* previous = rotation && !values.empty() ? &values[values.size() - 4] : nullptr;
        readKeyValue(keys[k][1], channel.property, keyAt.index(1), values, previous);
        times.push_back(time);
    }
    // A channel has the same index in every clip of the set, so comparing indices finds a
    // duplicate within this clip, while other clips may still animate the same channel.
    const int index = set.channelIndex(channel);
    for (const AnimationClip::Track& other : clip.tracks)
        if (other.channel == index) at.fail("the clip already has a track for this path and property");
    // Must agree with the number of floats readKeyValue appends per key, since values has no
    // separators of its own.
    const int dimensions = channel.property == ChannelProperty::Float ? 1 : channel.property == ChannelProperty::Rotation ? 4 : 3;
    clip.tracks.push_back({index, Curve(dimensions, interpolation, std::move(times), std::move(values))});
}

void readEvent(const json& v, const ContentPlace& at, AnimationClip& clip, const ComponentRegistry& registry) {
    at.object(v);
    at.onlyKeys(v, {"time", "operation", "argument"});
    if (!v.contains("time") || !v.contains("operation")) at.fail("an event needs 'time' and 'operation'");
    ClipEvent e;
    e.time = at.key("time").number(v["time"]);
    if (e.time < 0.0f || e.time > clip.length) at.key("time").fail("outside the clip's length");
    e.operation = at.key("operation").string(v["operation"]);
    // Passes if any component type has the operation, as the object that will play the clip is not
    // known yet. ClipPlayback logs a warning when nothing on that object takes the call.
    if (!registry.hasOperation(e.operation)) at.key("operation").fail("no component has an operation '" + e.operation + "'");
    if (v.contains("argument")) e.argument = at.key("argument").argument(v["argument"]);
    clip.events.push_back(std::move(e));
}

void readClip(const std::string& name, const json& v, const ContentPlace& at, ClipSet& set,
              const ComponentRegistry& registry) {
    at.object(v);
    at.onlyKeys(v, {"length", "loop", "tracks", "events"});
    AnimationClip clip;
    clip.name = name;
    if (!v.contains("length")) at.fail("missing 'length'");
    clip.length = at.key("length").number(v["length"]);
    if (clip.length <= 0.0f) at.key("length").fail("must be above 0");
    if (v.contains("loop")) clip.loop = at.key("loop").boolean(v["loop"]);
    if (v.contains("tracks")) {
        const json& tracks = at.key("tracks").array(v["tracks"]);
        for (size_t i = 0; i < tracks.size(); ++i) readTrack(tracks[i], at.key("tracks").index(i), clip, set, registry);
    }
    if (v.contains("events")) {
        const json& events = at.key("events").array(v["events"]);
        for (size_t i = 0; i < events.size(); ++i) readEvent(events[i], at.key("events").index(i), clip, registry);
        // Events may stand in the file in any order. The stable sort keeps file order for equal
        // times: 0.5, 0.2, 0.5 becomes 0.2 and then the two at 0.5 as written.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    set.clips.push_back(std::move(clip));
}

} // namespace

std::shared_ptr<const ClipSet> ClipFile::read(const json& root, std::string_view file, const ComponentRegistry& registry) {
    const ContentPlace top(file);
    top.object(root);
    top.onlyKeys(root, {"clips"});
    if (!root.contains("clips")) top.fail("missing 'clips'");
    const ContentPlace clipsAt = top.key("clips");
    const json& clips = clipsAt.object(root["clips"]);
    if (clips.empty()) clipsAt.fail("no clips");
    auto set = std::make_shared<ClipSet>();
    set->file = std::string(file);
    set->clips.reserve(clips.size());
    // nlohmann::json keeps object keys sorted, so clips and the channel indices they add follow
    // the clip names, not the order in the file.
    for (const auto& [name, clip] : clips.items()) readClip(name, clip, clipsAt.key(name), *set, registry);
    return set;
}

} // namespace dusk
