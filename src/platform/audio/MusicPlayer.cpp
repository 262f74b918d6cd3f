/*
 * Crossfades looping clips by giving each track its own voice, fade and target. play and stop set
 * the targets, and play starts a missing voice at zero gain; update then moves the fades, sends
 * the gains and stops voices that have faded out. Several tracks can therefore hold voices at once
 * while a switch is under way.
 */
#include "platform/audio/MusicPlayer.h"

#include <algorithm>
#include <cmath>

namespace dusk {

void MusicPlayer::addTrack(std::string name, ClipId clip, float volume) {
    if (Track* t = find(name)) {
        t->clip = clip;
        t->volume = volume;
        return;
    }
    tracks_.push_back({std::move(name), clip, volume});
}

bool MusicPlayer::hasTrack(std::string_view name) const {
    return std::any_of(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.name == name; });
}

bool MusicPlayer::play(std::string_view name) {
    Track* next = find(name);
    if (next == nullptr) return false;
    if (current_ == name) return true;
    current_ = next->name;
    for (Track& t : tracks_) t.target = &t == next ? 1.0f : 0.0f;
    // A track still fading out keeps its voice, so asking for it again raises it from its present
    // level instead of restarting the clip.
    if (next->voice == 0) {
        VoiceParams params;
        params.clip = next->clip;
        params.sound = next->name;
        params.loop = true;
        params.gain = 0.0f;
        next->fade = 0.0f;
        next->voice = backend_.play(params);
    }
    // Without a crossfade the switch is immediate.
    if (crossfade_ <= 0.0f) update(0.0f);
    return true;
}

void MusicPlayer::stop() {
    current_.clear();
    for (Track& t : tracks_) t.target = 0.0f;
    if (crossfade_ <= 0.0f) update(0.0f);
}

void MusicPlayer::update(float seconds) {
    // With a crossfade of 2 s, a frame of 0.1 s moves each fade by 0.05.
    const float step = crossfade_ > 0.0f ? seconds / crossfade_ : 1.0f;
    for (Track& t : tracks_) {
        if (t.voice == 0) continue;
        t.fade = t.target > t.fade ? std::min(t.target, t.fade + step) : std::max(t.target, t.fade - step);
        // Frame times do not add up exactly; land on the target.
        if (std::abs(t.fade - t.target) < 1e-4f) t.fade = t.target;
        if (t.fade <= 0.0f && t.target <= 0.0f) {
            backend_.stop(t.voice);
            t.voice = 0;
        } else {
            backend_.setGain(t.voice, t.fade * t.volume * volume_);
        }
    }
}

void MusicPlayer::setVolume(float volume) {
    volume_ = volume;
    // With a crossfade set, zero seconds moves no fade and only resends the gains.
    update(0.0f);
}

MusicPlayer::Track* MusicPlayer::find(std::string_view name) {
    for (Track& t : tracks_) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

} // namespace dusk
