#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace dusk {

// Plays voices through OpenAL Soft: one device and context, a fixed pool of
// sources (the oldest one-shot is taken over when all are busy), one buffer
// per clip. OpenAL's frame is right-handed, so z is flipped on the way in.
class OpenAlBackend final : public AudioBackend {
public:
    // The system's default output (or a named device). Null when no device
    // opens; the caller falls back to the recording backend.
    static std::unique_ptr<OpenAlBackend> openDevice(const char* deviceName = nullptr);
    // A device that renders only when asked (ALC_SOFT_loopback): stereo
    // float frames at the given rate, for tests and offline capture.
    static std::unique_ptr<OpenAlBackend> openLoopback(int sampleRate);

    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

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

    // Loopback devices only: fills interleaved left/right samples.
    bool renderLoopback(std::span<float> interleavedStereo);

    const std::string& deviceName() const { return deviceName_; }
    std::size_t voiceCapacity() const { return sources_.size(); }

private:
    struct Device;
    struct Source {
        unsigned int name = 0;
        VoiceId voice = 0;
        std::uint64_t startOrder = 0;
        bool loop = false;
    };
    explicit OpenAlBackend(std::unique_ptr<Device> device);
    bool createPool();
    Source* sourceOf(VoiceId voice);
    const Source* sourceOf(VoiceId voice) const;
    Source* freeSource();

    std::unique_ptr<Device> device_;
    std::vector<Source> sources_;
    std::vector<unsigned int> buffers_;
    std::string deviceName_;
    VoiceId nextVoice_ = 1;
    std::uint64_t startCounter_ = 0;
};

} // namespace dusk
