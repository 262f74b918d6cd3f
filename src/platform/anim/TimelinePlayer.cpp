/*
 * Turns elapsed time into clip poses and operation calls. Each advancePose step moves time_
 * forward, poses the bound tracks over the span from the old time to the new one, then fires the
 * signals in that span, and finishes once the timeline's length is reached. Play and finish both
 * raise plays_, so a loop that has called out to other code can compare it with a saved value and
 * give up when its run is over. bind has to run before pose, which walks tracks_ and the
 * timeline's tracks by the same index.
 */
#include "platform/anim/TimelinePlayer.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/OperationCall.h"
#include "platform/scene/Runtime.h"

namespace dusk {

void TimelinePlayer::describe(TypeBuilder<TimelinePlayer>& t) {
    t.field("timeline", &TimelinePlayer::timeline)
        .field("playOnStart", &TimelinePlayer::playOnStart)
        .field("stopped", &TimelinePlayer::stopped)
        .operation("Play", &TimelinePlayer::Play)
        .operation("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::start() {
    if (playOnStart) Play();
}

void TimelinePlayer::Play() {
    if (!timeline) {
        Log::warning(label() + ": no timeline to play");
        return;
    }
    bind();
    playing_ = true;
    // The next step then uses kEntered as its previous time. With 0 instead, a signal at time 0
    // would fail the s.time <= previous test and be skipped.
    startPending_ = true;
    time_ = 0.0;
    ++plays_;
}

void TimelinePlayer::Stop() {
    if (!playing_) return;
    finish();
}

void TimelinePlayer::finish() {
    // State changes before the event goes out, so a handler that calls Play starts a run that
    // nothing here overwrites.
    playing_ = false;
    ++plays_;
    stopped.invoke();
}

void TimelinePlayer::setTime(double seconds) {
    if (!timeline) return;
    if (!bound_) bind();
    time_ = std::clamp(seconds, 0.0, static_cast<double>(timeline->length));
    startPending_ = false;
    // Equal times give the playback an empty span at this moment.
    pose(time_, time_);
}

// A leading slash searches the whole runtime; other paths walk from this object. "../Lamp" goes to
// the parent, then finds Lamp. An empty path is this object, and a step that is not found gives
// null.
SceneObject* TimelinePlayer::resolve(std::string_view path) const {
    if (!path.empty() && path.front() == '/') return runtime().find(path);
    Transform* t = &transform();
    while (t != nullptr && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        t = step == ".." ? t->parent() : t->find(step);
    }
    return t != nullptr ? &t->object() : nullptr;
}

void TimelinePlayer::bind() {
    // Missing targets are looked up again on each play: a cinematic may move
    // objects made after the scene loaded. Bound tracks stay as they are, so
    // a play from inside a clip event leaves the playing track alone.
    bound_ = true;
    if (tracks_.size() != timeline->tracks.size()) tracks_.resize(timeline->tracks.size());
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (tracks_[i].target) continue;
        const TimelineTrack& track = timeline->tracks[i];
        SceneObject* target = resolve(track.target);
        if (target == nullptr) {
            Log::warning(label() + ": " + timeline->file + ": no object at '" + track.target + "'");
            continue;
        }
        tracks_[i].target = Ref<SceneObject>(target);
        tracks_[i].playback.bind(target->transform(), *track.clips, runtime(), label() + ": " + track.target);
    }
}

void TimelinePlayer::pose(double previous, double now) {
    const int play = plays_;
    for (size_t i = 0; i < tracks_.size() && plays_ == play; ++i) {
        SceneObject* target = tracks_[i].target.get();
        if (target == nullptr) continue;
        for (const TimelineItem& item : timeline->tracks[i].items) {
            // A clip event that played or stopped this timeline ends the pass.
            if (item.start > now || plays_ != play) break;
            // True for the latest item already started. Testing back() first keeps &item + 1
            // inside the array.
            const bool last = &item == &timeline->tracks[i].items.back() || (&item + 1)->start > now;
            // Items passed over in this step still play out their end (and its events).
            if (!last && item.end() <= previous) continue;
            // Times become local to the item and stop at its end. For an item from 4 to 7, a step
            // from 5 to 8 gives from 1 and to 3.
            const double to = std::min(now, static_cast<double>(item.end())) - item.start;
            const double from = previous < item.start ? AnimationClip::kEntered
                                                      : std::min(previous, static_cast<double>(item.end())) - item.start;
            const double scaledFrom = from < 0.0 ? from : from * item.speed;
            const double scaledTo = to * item.speed;
            tracks_[i].playback.play(*item.clip, previous == now ? scaledTo : scaledFrom, scaledTo, runtime(), *target,
                                     label());
        }
    }
}

void TimelinePlayer::fireSignals(double previous, double now, int play) {
    for (const TimelineSignal& s : timeline->signals) {
        // The span excludes previous and includes now, so a signal at 2.0 fires in the step 1.9 to
        // 2.0 and not again in 2.0 to 2.1.
        if (s.time <= previous) continue;
        if (s.time > now || plays_ != play) return;
        SceneObject* target = resolve(s.target);
        bool taken = false;
        if (target != nullptr && !s.component.empty()) {
            Component* c = target->getComponent(s.component);
            taken = c != nullptr && callOperation(runtime(), *c, s.operation, s.argument);
        } else if (target != nullptr) {
            taken = callOnObject(runtime(), *target, s.operation, s.argument) > 0;
        }
        if (!taken) {
            Log::warning(label() + ": " + timeline->file + ": signal '" + s.operation + "' at " + std::to_string(s.time) +
                         " s found no taker at '" + s.target + "'");
        }
    }
}

void TimelinePlayer::advancePose(float dt) {
    if (!playing_) return;
    // Saved before pose, so a clip event that stops or restarts the timeline also holds back this
    // step's signals and the finish below.
    const int play = plays_;
    const double previous = startPending_ ? AnimationClip::kEntered : time_;
    startPending_ = false;
    time_ = std::min(time_ + dt, static_cast<double>(timeline->length));
    pose(previous, time_);
    fireSignals(previous, time_, play);
    if (plays_ == play && time_ >= timeline->length) finish();
}

} // namespace dusk
