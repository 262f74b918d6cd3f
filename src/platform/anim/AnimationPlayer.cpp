/*
 * Runs one clip at a time on a clock of its own. Play picks the clip and rewinds; advancePose
 * binds the transforms on first use, then hands the playback the window from the previous time to
 * the new one. Clip events run inside that call and may themselves call Play or Stop.
 */
#include "platform/anim/AnimationPlayer.h"

#include "platform/base/Log.h"

namespace dusk {

void AnimationPlayer::describe(TypeBuilder<AnimationPlayer>& t) {
    t.field("clips", &AnimationPlayer::clips)
        .field("clip", &AnimationPlayer::clip)
        .field("playAutomatically", &AnimationPlayer::playAutomatically)
        .operation("Play", &AnimationPlayer::Play)
        .operation("Stop", &AnimationPlayer::Stop);
}

void AnimationPlayer::start() {
    if (playAutomatically && !clip.empty()) Play(clip);
}

void AnimationPlayer::Play(const std::string& name) {
    const AnimationClip* found = clips ? clips->find(name) : nullptr;
    // An unknown name only warns: a clip already playing carries on.
    if (found == nullptr) {
        Log::warning(label() + ": no clip '" + name + "'" + (clips ? " in " + clips.file : std::string(" (no clip file)")));
        return;
    }
    playing_ = found;
    time_ = 0.0;
    startPending_ = true;
    ++plays_;
}

void AnimationPlayer::Stop() {
    playing_ = nullptr;
    ++plays_;
}

void AnimationPlayer::advancePose(float dt) {
    if (playing_ == nullptr) return;
    if (!bound_) {
        playback_.bind(transform(), *clips.asset, runtime(), label());
        bound_ = true;
    }
    const AnimationClip* clipNow = playing_;
    const int play = plays_;
    // Event windows exclude their start, so a first window from 0.0 would miss events at time 0;
    // kEntered lies just below it.
    const double previous = startPending_ ? AnimationClip::kEntered : time_;
    startPending_ = false;
    time_ += dt;
    playback_.play(*clipNow, previous, time_, runtime(), object(), label());
    // A clip event may have started or stopped a clip; that one stands.
    if (play == plays_ && !clipNow->loop && time_ >= clipNow->length) playing_ = nullptr;
}

} // namespace dusk
