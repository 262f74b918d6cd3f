#pragma once

#include <string>

#include "core/GestorMapa.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"

namespace dusk {
class TimelinePlayer;
}
class CineBrain;

// The house's set-up: the intro film (skippable with the skip button or the
// close button), then the first day; the end films (game over, the bad, good
// and hard endings) with the creature stopped for good; and the demon
// figures the player collects. Each film plays through its timeline player
// while the cinematic camera driver holds the camera.
class GestorCasa : public GestorMapa, public dusk::Singleton<GestorCasa> {
    DUSK_COMPONENT_OF(GestorCasa, GestorMapa)
public:
    static constexpr int kDemonFigures = 7;

    static void describe(dusk::TypeBuilder<GestorCasa>& t);

    void awake() override { claimInstance(this); }
    void update() override;

    void InicioCasa() override;
    void OnFinishIntro() override;
    void ComienzaCasa() override;

    // The end films.
    void GameOver();
    void FinMalo();
    void FinBueno();
    void CineTv();
    void CineEspecialHard();
    // Steps the intro's timeline calls.
    void MsgIntro();
    void QuitaFade();
    void ActivaSkip();
    // A demon figure was picked up.
    void CogeDemon();

    bool playing() const { return current_ != nullptr; }

    dusk::Ref<dusk::TimelinePlayer> cineIntro;
    dusk::Ref<dusk::TimelinePlayer> cineFinBueno;
    dusk::Ref<dusk::TimelinePlayer> cineFinMalo;
    dusk::Ref<dusk::TimelinePlayer> cineFinExtremo;
    dusk::Ref<dusk::TimelinePlayer> gameOver1;
    dusk::Ref<dusk::TimelinePlayer> gameOver2;
    dusk::Ref<CineBrain> mBrain;
    int jugadas = 0;
    bool saltavideo = false;
    int cogeDemon = 0;

private:
    struct Film {
        bool stopsCreature = true;
        bool toBlack = true;       // fades to black first (else from black)
        bool takesOver = true;     // the game manager's cinematic state
        bool music = true;         // ends on the chase music
        std::string ending;        // the game's ending once it has played, if any
    };
    void playEnd(const dusk::Ref<dusk::TimelinePlayer>& player, const char* name, const Film& film);
    void play(dusk::TimelinePlayer& player, const char* name);
    void finishCurrent(const char* phase);
    void brain(bool on);

    dusk::TimelinePlayer* current_ = nullptr;
    std::string currentName_;
    std::string currentEnding_;
    bool introOver_ = false;
};
