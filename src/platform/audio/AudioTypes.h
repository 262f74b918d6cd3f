#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

namespace dusk {

// Backend handles. 0 is never a valid handle.
using ClipId = std::uint32_t;
using VoiceId = std::uint32_t;

// One voice to start. Positions are in world space (y up, z forward,
// left-handed); the backend converts to its own frame.
struct VoiceParams {
    ClipId clip = 0;
    std::string sound;          // the sound group it belongs to, for records and logs
    bool spatial = false;       // false: plain, at the listener, no roll-off
    glm::vec3 position{0.0f};
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float minDistance = 1.0f;   // full volume inside this distance
    float maxDistance = 20.0f;  // roll-off stops here
};

// The listener's pose in world space; forward and up need not be unit length.
struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

} // namespace dusk
