#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace dusk {

// One recorded start of a voice.
struct PlayRecord {
    VoiceId voice = 0;
    std::string sound;
    std::string clip;
    bool spatial = false;
    glm::vec3 position{0.0f};
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float minDistance = 1.0f;
    float maxDistance = 20.0f;
    double time = 0.0;
};

// A backend without a device: it records the latest kMaxPlays plays and
// keeps each voice's current state (gain, position, playing until its clip's
// length has passed), so tests and headless runs can read what would have
// been heard, and a run of any length stays the same size.
class RecordingAudioBackend final : public AudioBackend {
public:
    static constexpr std::size_t kMaxPlays = 4096;

    ClipId loadClip(std::string_view name, const PcmClip& clip) override;
    VoiceId play(const VoiceParams& params) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setGain(VoiceId voice, float gain) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setPosition(VoiceId voice, glm::vec3 position) override;
    void setListener(const ListenerPose& pose) override;
    void setMasterGain(float gain) override;
    void update(double now) override;

    const std::deque<PlayRecord>& plays() const { return plays_; }
    std::vector<PlayRecord> playsOf(std::string_view sound) const;
    void clearPlays() { plays_.clear(); }

    // Current state of a voice; a voice that never existed reads as silent.
    float gainOf(VoiceId voice) const;
    glm::vec3 positionOf(VoiceId voice) const;
    std::vector<VoiceId> playingVoices() const;

    const ListenerPose& listener() const { return listener_; }
    float masterGain() const { return masterGain_; }
    std::size_t clipCount() const { return clips_.size(); }
    double now() const { return now_; }

private:
    struct Clip {
        std::string name;
        double duration;
    };
    struct Voice {
        VoiceId id;
        PlayRecord state;
        double endTime;  // infinite for loops
        bool playing;
    };
    const Voice* find(VoiceId id) const;
    Voice* find(VoiceId id);

    std::vector<Clip> clips_;
    std::vector<Voice> voices_;
    std::deque<PlayRecord> plays_;
    ListenerPose listener_;
    float masterGain_ = 1.0f;
    double now_ = 0.0;
    VoiceId nextVoice_ = 1;
};

} // namespace dusk
