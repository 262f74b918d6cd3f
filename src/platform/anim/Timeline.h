#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ClipSet.h"
#include "platform/scene/EventArg.h"

namespace dusk {

// A clip placed on a timeline track: it plays from `start` for `duration`
// seconds (a looping clip repeats, a once clip holds its end) at `speed`.
struct TimelineItem {
    const AnimationClip* clip = nullptr;
    float start = 0.0f;
    float duration = 0.0f;
    float speed = 1.0f;

    float end() const { return start + duration; }
};

// Clips on one object, at `target` (a path as in scene files, from the
// timeline player's object). Between items the object holds its last pose.
struct TimelineTrack {
    std::string target;
    std::shared_ptr<const ClipSet> clips;
    std::vector<TimelineItem> items;  // by start, not overlapping
};

// A call at a time: `operation` on the target object's `component`, or on
// every component of it that has the operation when none is named.
struct TimelineSignal {
    float time = 0.0f;
    std::string target;
    std::string component;
    std::string operation;
    EventArg argument;
};

// A cinematic: clips on several objects and signals over time.
class Timeline {
public:
    std::string file;
    float length = 0.0f;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineSignal> signals;  // by time
};

} // namespace dusk
