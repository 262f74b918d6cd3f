#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/Curve.h"
#include "platform/scene/EventArg.h"

namespace dusk {

// A named operation called on the animated object's components when the
// clip's time passes `time`.
struct ClipEvent {
    float time = 0.0f;
    std::string operation;
    EventArg argument;
};

// Keyframed tracks of one clip. Each track writes one channel of the clip
// set it belongs to; rotations are quaternions stored x, y, z, w.
class AnimationClip {
public:
    struct Track {
        int channel;
        Curve curve;
    };

    // A state time that has just begun: the first window includes time 0.
    static constexpr double kEntered = -1e-6;

    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // by time

    // Clip time for a time since the clip began: wrapped when looping,
    // held at the end otherwise.
    float clipTime(double elapsed) const {
        if (elapsed <= 0.0) return 0.0f;
        if (!loop) return static_cast<float>(std::min<double>(elapsed, length));
        return static_cast<float>(std::fmod(elapsed, static_cast<double>(length)));
    }

    // Writes every track's value at clipTime into pose[track.channel].
    void sample(float clipTime, glm::vec4* pose) const;

    // Calls visit(event) for each event whose time falls in (from, to], both
    // times since the clip began. A looping clip repeats its events every
    // loop, so a long step fires each passed event once per loop it covers.
    template <class Visit>
    void visitEvents(double from, double to, Visit&& visit) const;

private:
    static constexpr long kMostLoopsPerStep = 64;
};

template <class Visit>
void AnimationClip::visitEvents(double from, double to, Visit&& visit) const {
    if (events.empty() || to <= from) return;
    if (!loop) {
        for (const ClipEvent& e : events)
            if (e.time > from && e.time <= to) visit(e);
        return;
    }
    const double len = length;
    const long last = static_cast<long>(std::floor(to / len));
    const long first = std::max(static_cast<long>(std::floor(from / len)), last - kMostLoopsPerStep);
    for (long k = first; k <= last; ++k) {
        for (const ClipEvent& e : events) {
            const double at = e.time + static_cast<double>(k) * len;
            if (at > from && at <= to && at >= 0.0) visit(e);
        }
    }
}

} // namespace dusk
