/*
 * Passes sound requests to the audio service and keeps track of which music clip is on.
 * suenaGamePlay is the shared state: true stands for "Playing", false for "Chase", and CambioAudio
 * acts only when the two differ. start() sets the first clip and the master volume, then watches
 * the options for the bus volumes. Without an audio service the requests are dropped silently, as
 * audio() is asked anew each time.
 */
#include "game/SoundManager.h"

#include "platform/audio/AudioManager.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

void SoundManager::describe(dusk::TypeBuilder<SoundManager>& t) {
    t.field("puedoCambiarAudio", &SoundManager::puedoCambiarAudio)
        .field("suenaGamePlay", &SoundManager::suenaGamePlay)
        .field("Volume", &SoundManager::Volume)
        .operation("SoundSonido", &SoundManager::SoundSonido)
        .operation("Sound3D", &SoundManager::Sound3D)
        .operation("CambioAudio", &SoundManager::CambioAudio)
        .operation("GameOver", &SoundManager::GameOver);
}

void SoundManager::awake() {
    // An instance that fails the claim leaves before the timer starts, so its puedoCambiarAudio is
    // not touched here.
    if (!claimInstance(this)) return;
    startRoutine("PuedoCambiarAudio", PuedoCambiarAudio());
}

void SoundManager::start() {
    // The flag's default of false lets this call through to play "Playing"; a scene that authored
    // it true gets no clip here.
    CambioAudio(false);
    suenaGamePlay = true;
    const dusk::SettingsStore* settings = runtime().settings();
    // Without a settings store or a saved "volume" the level is 0.5, replacing any authored
    // Volume.
    Volume = settings != nullptr && settings->hasKey("volume") ? settings->getFloat("volume") : kDefaultVolume;
    if (dusk::AudioManager* manager = audio()) manager->setMasterVolume(Volume);
    optionsWatch_.start(runtime(), [this](const AccessOptions& options) {
        dusk::AudioManager* manager = audio();
        if (manager == nullptr) return;
        manager->setBusVolume(dusk::SoundBus::Music, options.musicVolume);
        manager->setBusVolume(dusk::SoundBus::Effects, options.effectsVolume);
        manager->setBusVolume(dusk::SoundBus::Interface, options.interfaceVolume);
    });
}

dusk::Routine SoundManager::PuedoCambiarAudio() {
    puedoCambiarAudio = false;
    co_await dusk::WaitSeconds{2.0f};
    puedoCambiarAudio = true;
}

void SoundManager::SoundSonido(const std::string& esteClip) {
    if (dusk::AudioManager* manager = audio()) manager->play(esteClip);
}

void SoundManager::Sound3D(const std::string& clipAudio) {
    if (dusk::AudioManager* manager = audio()) manager->playAt(clipAudio, transform().position());
}

void SoundManager::CambioAudio(bool persiguiendo) {
    if (persiguiendo) {
        // Repeated chase calls end here, so the clip is not requested again while the chase lasts.
        if (!suenaGamePlay) return;
        playMusic("Chase");
        suenaGamePlay = false;
    } else {
        if (suenaGamePlay) return;
        playMusic("Playing");
        suenaGamePlay = true;
    }
}

// Goes round the flag, so the clip is requested even when a chase is already on.
void SoundManager::GameOver() { playMusic("Chase"); }

dusk::AudioManager* SoundManager::audio() const { return runtime().service<dusk::AudioManager>(); }

void SoundManager::playMusic(const char* clip) {
    if (dusk::AudioManager* manager = audio()) manager->playMusic(clip);
}
