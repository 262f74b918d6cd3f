/*
 * Imitates playback with bookkeeping alone: play() logs the start and adds a voice with a computed
 * end time, and update() moves the clock and ends the voices whose time has come. The log and the
 * voice list are separate, so later changes to a voice do not rewrite what was logged. Time
 * advances only through update(), so it must run before play() for a start to carry the current
 * time.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace dusk {

ClipId RecordingAudioBackend::loadClip(std::string_view name, const PcmClip& clip) {
    clips_.push_back({std::string(name), clip.duration()});
    // Ids are positions counted from 1, so the first clip gets 1 and 0 stays free to mean no clip.
    return static_cast<ClipId>(clips_.size());
}

VoiceId RecordingAudioBackend::play(const VoiceParams& params) {
    // A refused play returns 0, leaves no record and uses up no voice number.
    if (params.clip == 0 || params.clip > clips_.size()) return 0;
    const Clip& clip = clips_[params.clip - 1];

    PlayRecord record;
    record.voice = nextVoice_++;
    record.sound = params.sound;
    record.clip = clip.name;
    record.spatial = params.spatial;
    record.position = params.position;
    record.gain = params.gain;
    record.pitch = params.pitch;
    record.loop = params.loop;
    record.minDistance = params.minDistance;
    record.maxDistance = params.maxDistance;
    record.time = now_;
    plays_.push_back(record);
    if (plays_.size() > kMaxPlays) plays_.pop_front();

    // Pitch changes the playing speed, so a 2 second clip at pitch 2 lasts 1 second. The floor of
    // 0.01 avoids dividing by zero or a negative pitch. Loops get an infinite end that update()
    // never reaches.
    const double length = params.loop ? std::numeric_limits<double>::infinity()
                                      : clip.duration / std::max(params.pitch, 0.01f);
    // Finished voices are forgotten so long headless runs stay small.
    std::erase_if(voices_, [](const Voice& v) { return !v.playing; });
    // The voice keeps its own copy of the record, which the setters change while the entry in
    // plays_ stays as it was at the start.
    voices_.push_back({record.voice, record, now_ + length, true});
    return record.voice;
}

void RecordingAudioBackend::stop(VoiceId voice) {
    // The entry is only marked here; the next successful play() removes it. Unknown ids are
    // ignored.
    if (Voice* v = find(voice)) v->playing = false;
}

bool RecordingAudioBackend::isPlaying(VoiceId voice) const {
    const Voice* v = find(voice);
    return v != nullptr && v->playing;
}

void RecordingAudioBackend::setGain(VoiceId voice, float gain) {
    if (Voice* v = find(voice)) v->state.gain = gain;
}

void RecordingAudioBackend::setPitch(VoiceId voice, float pitch) {
    if (Voice* v = find(voice)) v->state.pitch = pitch;
}

void RecordingAudioBackend::setPosition(VoiceId voice, glm::vec3 position) {
    if (Voice* v = find(voice)) v->state.position = position;
}

void RecordingAudioBackend::setListener(const ListenerPose& pose) { listener_ = pose; }

void RecordingAudioBackend::setMasterGain(float gain) { masterGain_ = gain; }

void RecordingAudioBackend::update(double now) {
    now_ = now;
    for (Voice& v : voices_) {
        // An end time equal to now counts as over, so an empty clip ends at the first update even
        // if the clock has not moved.
        if (v.playing && now_ >= v.endTime) v.playing = false;
    }
}

std::vector<PlayRecord> RecordingAudioBackend::playsOf(std::string_view sound) const {
    std::vector<PlayRecord> out;
    for (const PlayRecord& p : plays_) {
        if (p.sound == sound) out.push_back(p);
    }
    return out;
}

float RecordingAudioBackend::gainOf(VoiceId voice) const {
    const Voice* v = find(voice);
    // A finished voice reads as 0 whatever gain it had. The master gain is not multiplied in.
    return v != nullptr && v->playing ? v->state.gain : 0.0f;
}

glm::vec3 RecordingAudioBackend::positionOf(VoiceId voice) const {
    // Unlike the gain, the position can still be read after the voice ends, until the next
    // successful play() drops it.
    const Voice* v = find(voice);
    return v != nullptr ? v->state.position : glm::vec3(0.0f);
}

std::vector<VoiceId> RecordingAudioBackend::playingVoices() const {
    std::vector<VoiceId> out;
    for (const Voice& v : voices_) {
        if (v.playing) out.push_back(v.id);
    }
    return out;
}

// The pointer is good only until play() next changes voices_, so it must not be kept.
const RecordingAudioBackend::Voice* RecordingAudioBackend::find(VoiceId id) const {
    for (const Voice& v : voices_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::find(VoiceId id) {
    // Reuses the const search; casting const away is allowed because this overload runs on a
    // non-const object.
    return const_cast<Voice*>(std::as_const(*this).find(id));
}

} // namespace dusk
