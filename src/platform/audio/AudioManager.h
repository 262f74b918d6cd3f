#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/SoundBus.h"
#include "platform/audio/SoundGroup.h"
#include "platform/audio/SoundStartObserver.h"
#include "platform/audio/SynthRandom.h"

namespace dusk {

class SoundLibrary;

using SoundHandle = std::uint32_t;  // 0: nothing was played
using EmitterId = std::uint32_t;
using SourceId = std::uint32_t;

// How one play deviates from its sound group: volume and pitch scale the
// group's, delay waits in real seconds, and without variation the group's
// ranges give their middle value instead of a random one.
struct PlayOptions {
    float volume = 1.0f;
    float pitch = 1.0f;
    float delay = 0.0f;
    bool variation = true;
};

// A plain audio source: a sound group bound to a place, started and
// stopped by hand (a humming lamp, a dock's own sounds).
struct SourceSettings {
    std::string sound;
    glm::vec3 position{0.0f};
    bool spatial = true;
    bool loop = true;
    float volume = 1.0f;
    float pitch = 1.0f;
};

// The game's audio: named sounds, 3-D sounds at points or following
// emitters, the music playlist, plain sources, the listener and the
// master volume, over any backend. Time runs in real seconds, so sounds
// and music go on while the game's time scale is 0.
class AudioManager {
public:
    explicit AudioManager(AudioBackend& backend, std::uint32_t seed = 1);

    // Synthesises every clip of the library and uploads it. False (with the
    // error logged by the library) when the file is unreadable or wrong.
    bool loadSounds(const std::filesystem::path& file);
    void loadSounds(const SoundLibrary& library);
    bool hasSound(std::string_view name) const;
    const SoundGroup* sound(std::string_view name) const;

    // An unknown name logs one warning per name and plays nothing.
    SoundHandle play(std::string_view sound, const PlayOptions& options = {});
    SoundHandle playAt(std::string_view sound, glm::vec3 position, const PlayOptions& options = {});
    SoundHandle playOn(std::string_view sound, EmitterId emitter, const PlayOptions& options = {});
    void stop(SoundHandle handle);
    // A delayed sound counts as playing while it waits.
    bool isPlaying(SoundHandle handle) const;
    void stopAll();

    // Points that 3-D sounds follow (the creature, a rolling object).
    // Removing one leaves its sounds where it last was.
    EmitterId createEmitter(glm::vec3 position);
    void moveEmitter(EmitterId emitter, glm::vec3 position);
    void removeEmitter(EmitterId emitter);

    bool playMusic(std::string_view clip);
    void stopMusic();
    const std::string& currentMusic() const { return music_.current(); }

    void setListener(glm::vec3 position, glm::quat orientation);
    void setListener(const ListenerPose& pose);
    const ListenerPose& listener() const { return listener_; }
    // 0..1 over everything, music included.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    // 0..1 for the sounds of one bus, under the master volume; playing
    // sounds follow at once.
    void setBusVolume(SoundBus bus, float volume);
    float busVolume(SoundBus bus) const { return busVolume_[static_cast<std::size_t>(bus)]; }

    // At most one observer; null stops the notices.
    void setStartObserver(SoundStartObserver* observer) { observer_ = observer; }

    SourceId createSource(const SourceSettings& settings);
    void playSource(SourceId source);
    void stopSource(SourceId source);
    bool isSourcePlaying(SourceId source) const;
    void setSourceVolume(SourceId source, float volume);
    void setSourcePitch(SourceId source, float pitch);
    void setSourcePosition(SourceId source, glm::vec3 position);
    void removeSource(SourceId source);

    // Once per frame with the unscaled frame time.
    void update(float realSeconds);
    double time() const { return now_; }

private:
    struct LoadedGroup {
        SoundGroup group;
        std::vector<ClipId> clips;
    };
    struct Voice {
        SoundHandle handle;
        VoiceId voice;       // 0 while waiting for its delay
        const SoundGroup* group;
        VoiceParams params;  // the gain before the bus volume
        EmitterId emitter;
        double startTime;
    };
    struct Source {
        SourceId id;
        SourceSettings settings;
        SoundBus bus = SoundBus::Effects;
        VoiceId voice = 0;
        float groupGain = 1.0f;
        float groupPitch = 1.0f;
    };

    const LoadedGroup* findOrWarn(std::string_view sound);
    SoundHandle start(std::string_view sound, bool spatial, glm::vec3 position, EmitterId emitter,
                      const PlayOptions& options);
    VoiceParams voiceFor(const LoadedGroup& loaded, bool spatial, glm::vec3 position, float volume, float pitch,
                         bool variation);
    float pick(const FloatRange& range, bool variation);
    Source* findSource(SourceId id);
    const glm::vec3* emitterPosition(EmitterId id) const;
    VoiceId startVoice(const Voice& voice);
    float busGain(SoundBus bus) const { return busVolume(bus); }

    AudioBackend& backend_;
    SynthRandom rng_;
    MusicPlayer music_;
    std::map<std::string, LoadedGroup, std::less<>> groups_;
    std::map<std::string, ClipId> clipCache_;
    std::set<std::string, std::less<>> warned_;
    std::vector<Voice> voices_;
    std::map<EmitterId, glm::vec3> emitters_;
    std::vector<Source> sources_;
    double now_ = 0.0;
    float masterVolume_ = 1.0f;
    ListenerPose listener_;
    std::array<float, static_cast<std::size_t>(SoundBus::Count)> busVolume_{1.0f, 1.0f, 1.0f};
    SoundStartObserver* observer_ = nullptr;
    SoundHandle nextHandle_ = 1;
    EmitterId nextEmitter_ = 1;
    SourceId nextSource_ = 1;
};

} // namespace dusk
