#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace dusk {

// The music playlist: named looping clips, one audible at a time. Switching
// fades the old clip out and the new one in over the same crossfade time;
// asking for the clip already playing changes nothing.
class MusicPlayer {
public:
    explicit MusicPlayer(AudioBackend& backend) : backend_(backend) {}

    void addTrack(std::string name, ClipId clip, float volume);
    void setCrossfade(float seconds) { crossfade_ = seconds; }
    float crossfade() const { return crossfade_; }
    // Scales every track (the music volume of the options).
    void setVolume(float volume);
    bool hasTrack(std::string_view name) const;

    // False when there is no such clip.
    bool play(std::string_view name);
    void stop();
    void update(float seconds);

    // The clip last asked for, empty when stopped.
    const std::string& current() const { return current_; }

private:
    struct Track {
        std::string name;
        ClipId clip;
        float volume;
        VoiceId voice = 0;
        float fade = 0.0f;
        float target = 0.0f;
    };
    Track* find(std::string_view name);

    AudioBackend& backend_;
    std::vector<Track> tracks_;
    std::string current_;
    float crossfade_ = 1.0f;
    float volume_ = 1.0f;
};

} // namespace dusk
