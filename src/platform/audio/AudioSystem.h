#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/RuntimeSystem.h"

namespace dusk {

class AudioListener;
class AudioManager;
class Runtime;

// Runs the audio manager inside the frame: after the cameras have moved, the
// listener takes the pose of the live `AudioListener`, then sounds and music
// advance by the real frame time (they go on while the game is paused).
class AudioSystem final : public RuntimeSystem {
public:
    AudioSystem(Runtime& runtime, AudioManager& manager);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioManager& manager() { return manager_; }

    // The last enabled listener wins, as with cameras.
    void setListener(AudioListener* listener);
    void clearListener(AudioListener* listener);

    void render() override;

private:
    Runtime& runtime_;
    AudioManager& manager_;
    Ref<AudioListener> listener_;
};

} // namespace dusk
