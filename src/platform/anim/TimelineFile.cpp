/*
 * Builds a timeline from JSON, checking structure, ranges and names on the way so that mistakes
 * surface at load and not during playback. Tracks come first, then signals, and both push out the
 * latest end time, which becomes the length or the lower bound for a given one. Each reader
 * carries a place that grows with the keys and indices it descends, so a failure points at the
 * exact value. Code after a failed check relies on fail not returning.
 */
#include "platform/anim/TimelineFile.h"

#include <algorithm>

#include "platform/anim/ContentPlace.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/base/LoadError.h"

namespace dusk {

namespace {

using nlohmann::json;

TimelineTrack readTrack(const json& v, const ContentPlace& at, const TimelineFile::ClipLoader& loadClips) {
    at.object(v);
    at.onlyKeys(v, {"target", "clips", "items"});
    if (!v.contains("target") || !v.contains("clips") || !v.contains("items")) {
        at.fail("a track needs 'target', 'clips' and 'items'");
    }
    TimelineTrack track;
    track.target = at.key("target").string(v["target"]);
    // A loader error is raised again at this track's "clips" key, so the message also tells which
    // timeline asked for the clips.
    try {
        track.clips = loadClips(at.key("clips").string(v["clips"]));
    } catch (const LoadError& e) {
        at.key("clips").fail(e.what());
    }
    const ContentPlace itemsAt = at.key("items");
    const json& items = itemsAt.array(v["items"]);
    for (size_t i = 0; i < items.size(); ++i) {
        const ContentPlace here = itemsAt.index(i);
        here.object(items[i]);
        here.onlyKeys(items[i], {"clip", "start", "duration", "speed"});
        if (!items[i].contains("clip") || !items[i].contains("start")) here.fail("an item needs 'clip' and 'start'");
        TimelineItem item;
        const std::string name = here.key("clip").string(items[i]["clip"]);
        // The item holds a bare pointer; the track's shared pointer keeps the clip set alive for
        // it.
        item.clip = track.clips->find(name);
        if (item.clip == nullptr) here.key("clip").fail("no clip '" + name + "' in " + track.clips->file);
        item.start = here.key("start").number(items[i]["start"]);
        if (item.start < 0.0f) here.key("start").fail("must not be below 0");
        if (items[i].contains("speed")) item.speed = here.key("speed").number(items[i]["speed"]);
        // Must come before the duration, whose default divides by the speed.
        if (item.speed <= 0.0f) here.key("speed").fail("must be above 0");
        // By default a clip plays through once: 3 s at speed 1.5 lasts 2 s. A clip of length 0
        // therefore needs an explicit duration.
        item.duration = items[i].contains("duration") ? here.key("duration").number(items[i]["duration"])
                                                      : item.clip->length / item.speed;
        if (item.duration <= 0.0f) here.key("duration").fail("must be above 0");
        // Items must be written in start order. After one that runs from 0 to 2, a start of 2 is
        // accepted and 1.9 fails.
        if (!track.items.empty() && item.start < track.items.back().end()) {
            here.key("start").fail("starts before the previous item ends");
        }
        track.items.push_back(item);
    }
    return track;
}

TimelineSignal readSignal(const json& v, const ContentPlace& at, const ComponentRegistry& registry) {
    at.object(v);
    at.onlyKeys(v, {"time", "target", "component", "operation", "argument"});
    if (!v.contains("time") || !v.contains("target") || !v.contains("operation")) {
        at.fail("a signal needs 'time', 'target' and 'operation'");
    }
    TimelineSignal s;
    s.time = at.key("time").number(v["time"]);
    if (s.time < 0.0f) at.key("time").fail("must not be below 0");
    s.target = at.key("target").string(v["target"]);
    s.operation = at.key("operation").string(v["operation"]);
    if (v.contains("argument")) s.argument = at.key("argument").argument(v["argument"]);
    // Operation and argument kind can be checked only when a component type is named; otherwise
    // both are stored as written.
    if (v.contains("component")) {
        s.component = at.key("component").string(v["component"]);
        const ComponentType* type = registry.find(s.component);
        if (type == nullptr) at.key("component").fail("unknown component type '" + s.component + "'");
        const OperationInfo* op = type->operation(s.operation);
        if (op == nullptr) at.key("operation").fail(s.component + " has no operation '" + s.operation + "'");
        // Content may write 2 for 2.0. This has to precede the kind check, which would reject the
        // int.
        if (op->argument == ArgKind::Float && std::holds_alternative<int>(s.argument)) {
            s.argument = static_cast<float>(std::get<int>(s.argument));
        }
        // The cast needs ArgKind's values to follow the order of EventArg's alternatives; change
        // both together.
        if (op->argument != static_cast<ArgKind>(s.argument.index())) {
            at.key("argument").fail(s.component + "." + s.operation + " takes " + argKindName(op->argument));
        }
    }
    return s;
}

} // namespace

std::shared_ptr<const Timeline> TimelineFile::read(const json& root, std::string_view file, const ClipLoader& loadClips,
                                                   const ComponentRegistry& registry) {
    const ContentPlace top(file);
    top.object(root);
    top.onlyKeys(root, {"length", "tracks", "signals"});
    auto timeline = std::make_shared<Timeline>();
    timeline->file = std::string(file);
    float end = 0.0f;
    if (root.contains("tracks")) {
        const json& tracks = top.key("tracks").array(root["tracks"]);
        for (size_t i = 0; i < tracks.size(); ++i) {
            timeline->tracks.push_back(readTrack(tracks[i], top.key("tracks").index(i), loadClips));
            // Items are ordered and do not overlap, so the last one ends latest.
            if (!timeline->tracks.back().items.empty()) end = std::max(end, timeline->tracks.back().items.back().end());
        }
    }
    if (root.contains("signals")) {
        const json& signals = top.key("signals").array(root["signals"]);
        for (size_t i = 0; i < signals.size(); ++i) {
            timeline->signals.push_back(readSignal(signals[i], top.key("signals").index(i), registry));
            end = std::max(end, timeline->signals.back().time);
        }
        // Signals may be written in any order; the stable sort keeps those at the same time in
        // file order.
        std::stable_sort(timeline->signals.begin(), timeline->signals.end(),
                         [](const TimelineSignal& a, const TimelineSignal& b) { return a.time < b.time; });
    }
    timeline->length = end;
    if (root.contains("length")) {
        timeline->length = top.key("length").number(root["length"]);
        // A longer length is allowed and leaves time after the last item; a shorter one would cut
        // content off.
        if (timeline->length < end) top.key("length").fail("shorter than its items and signals");
    }
    // A lone signal at time 0 gives an end of 0, so such a timeline passes only with an explicit
    // "length" above 0.
    if (timeline->length <= 0.0f) top.fail("the timeline is empty");
    return timeline;
}

} // namespace dusk
