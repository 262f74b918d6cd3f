#pragma once

#include <string_view>

#include "platform/audio/AudioTypes.h"
#include "platform/audio/PcmClip.h"

namespace dusk {

// What the audio manager needs from a sound device: clips uploaded once,
// voices started and steered, one listener and a master gain. The OpenAL
// implementation plays them; the recording one remembers them for tests
// and headless runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual ClipId loadClip(std::string_view name, const PcmClip& clip) = 0;

    // Returns 0 when the voice could not start (no free voice, bad clip).
    virtual VoiceId play(const VoiceParams& params) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
    virtual void setPitch(VoiceId voice, float pitch) = 0;
    virtual void setPosition(VoiceId voice, glm::vec3 position) = 0;

    virtual void setListener(const ListenerPose& pose) = 0;
    virtual void setMasterGain(float gain) = 0;

    // Called once per audio update with the manager's clock (real seconds).
    virtual void update(double now) = 0;
};

} // namespace dusk
