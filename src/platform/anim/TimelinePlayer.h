#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/AnimAsset.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/anim/PosedComponent.h"
#include "platform/anim/Timeline.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GenericEvent.h"

namespace dusk {

// Plays a cinematic timeline: clips on several objects and signals that call
// named operations, over game time. Reaching the end or Stop() ends it and
// fires `stopped` once; signals after a stop never fire. Poses stay as last
// written.
class TimelinePlayer final : public PosedComponent {
    DUSK_COMPONENT(TimelinePlayer)
public:
    static void describe(TypeBuilder<TimelinePlayer>& t);

    TimelinePlayer() : PosedComponent(kTimelines) {}

    void start() override;

    // Plays from the beginning (again, if it was playing).
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    // Poses the objects at `seconds` without firing signals or clip events;
    // a playing timeline goes on from there.
    void setTime(double seconds);
    double duration() const { return timeline ? timeline->length : 0.0; }

    void advancePose(float dt) override;

    // Authored.
    AnimAsset<Timeline> timeline;
    bool playOnStart = false;
    GenericEvent stopped;

private:
    struct Track {
        Ref<SceneObject> target;
        ClipPlayback playback;
    };
    void bind();
    SceneObject* resolve(std::string_view path) const;
    void pose(double previous, double now);
    void fireSignals(double previous, double now, int play);
    void finish();

    std::vector<Track> tracks_;
    bool bound_ = false;
    bool playing_ = false;
    bool startPending_ = false;
    double time_ = 0.0;
    int plays_ = 0;  // counts Play and Stop, to notice them from inside a signal
};

} // namespace dusk
