#pragma once

#include "core/OptionsWatch.h"

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Singleton.h"

namespace dusk {
class AudioManager;
}

// The game's one door to sounds and music. Sounds are named groups of the
// audio content, played plain or in 3-D at this object; the music is the
// playlist's "Playing" and "Chase" clips, switched only when it changes.
class SoundManager : public dusk::Component, public dusk::Singleton<SoundManager> {
    DUSK_COMPONENT(SoundManager)
public:
    static constexpr float kDefaultVolume = 0.5f;

    static void describe(dusk::TypeBuilder<SoundManager>& t);

    void awake() override;
    void start() override;

    void SoundSonido(const std::string& esteClip);
    void Sound3D(const std::string& clipAudio);
    void CambioAudio(bool persiguiendo);
    void GameOver();
    dusk::Routine PuedoCambiarAudio();

    bool puedoCambiarAudio = false;
    bool suenaGamePlay = false;
    float Volume = kDefaultVolume;

private:
    OptionsWatch optionsWatch_;
    dusk::AudioManager* audio() const;
    void playMusic(const char* clip);
};
