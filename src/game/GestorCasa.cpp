/*
 * Plays the house's films one at a time, starts the game after the intro and counts the demon
 * figures. play() makes a film the current one, update() watches it each frame, and
 * finishCurrent() writes its closing entry and its ending, if it has one, to the journal. The end
 * films go through playEnd(), where a Film record says what accompanies each. The skip and close
 * buttons both lead to OnFinishIntro, which acts only once.
 */
#include "game/GestorCasa.h"

#include "core/GestorIALink.h"
#include "core/InputManager.h"
#include "game/CineBrain.h"
#include "game/GameGestor.h"
#include "game/SoundManager.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "ui/MenuHUD.h"

using veldrift::InputManager;

namespace {
constexpr const char* kIntro = "intro";
}

void GestorCasa::describe(dusk::TypeBuilder<GestorCasa>& t) {
    t.field("cineIntro", &GestorCasa::cineIntro)
        .field("cineFinBueno", &GestorCasa::cineFinBueno)
        .field("cineFinMalo", &GestorCasa::cineFinMalo)
        .field("cineFinExtremo", &GestorCasa::cineFinExtremo)
        .field("gameOver1", &GestorCasa::gameOver1)
        .field("gameOver2", &GestorCasa::gameOver2)
        .field("mBrain", &GestorCasa::mBrain)
        .field("saltavideo", &GestorCasa::saltavideo)
        .operation("OnFinishIntro", &GestorCasa::OnFinishIntro)
        .operation("ComienzaCasa", &GestorCasa::ComienzaCasa)
        .operation("GameOver", &GestorCasa::GameOver)
        .operation("FinMalo", &GestorCasa::FinMalo)
        .operation("FinBueno", &GestorCasa::FinBueno)
        .operation("CineTv", &GestorCasa::CineTv)
        .operation("CineEspecialHard", &GestorCasa::CineEspecialHard)
        .operation("MsgIntro", &GestorCasa::MsgIntro)
        .operation("QuitaFade", &GestorCasa::QuitaFade)
        .operation("ActivaSkip", &GestorCasa::ActivaSkip)
        .operation("CogeDemon", &GestorCasa::CogeDemon);
}

// ------------------------------------------------------------------ intro

void GestorCasa::InicioCasa() {
    // The callback holds a bare this, so it must not be called once this component is gone.
    if (MenuHUD* menu = MenuHUD::Instance()) menu->onSkip([this] { OnFinishIntro(); });
    if (jugadas != 0 || saltavideo || !cineIntro) {
        // Goes through OnFinishIntro even with no film to stop, so that introOver_ is set and the
        // screen goes black before the game starts.
        OnFinishIntro();
        return;
    }
    if (GameGestor* gestor = GameGestor::Instance()) gestor->prevCinematica();
    brain(true);
    play(*cineIntro, kIntro);
    ++jugadas;
}

void GestorCasa::update() {
    if (current_ == nullptr) return;
    // The close button skips the intro as the skip button does.
    if (currentName_ == kIntro) {
        const InputManager* input = InputManager::Instance();
        if (input != nullptr && input->GetButtonDown(InputManager::INPUT_CLOSE)) {
            OnFinishIntro();
            // OnFinishIntro can leave current_ null, and the test below would dereference it, so
            // the frame's work ends here.
            return;
        }
    }
    if (!current_->isPlaying()) finishCurrent("end");
}

void GestorCasa::OnFinishIntro() {
    if (introOver_) return;
    // Set before anything else and never cleared, so a second button press or a call made while
    // the film stops cannot begin the game twice.
    introOver_ = true;
    if (current_ != nullptr && currentName_ == kIntro) {
        // The position is read before Stop(), with a small tolerance. For a duration of 30, a time
        // of 29.9995 counts as "end" and a time of 12 as "skip".
        const bool atEnd = current_->time() >= current_->duration() - 1e-3;
        current_->Stop();
        finishCurrent(atEnd ? "end" : "skip");
    }
    if (GameGestor* gestor = GameGestor::Instance()) gestor->FadeNegro();
    if (MenuHUD* menu = MenuHUD::Instance()) menu->showSkipButton(false);
    brain(false);
    ComienzaCasa();
}

void GestorCasa::ComienzaCasa() {
    GameGestor* gestor = GameGestor::Instance();
    if (gestor == nullptr) return;
    gestor->Comenzamos();
    gestor->SacaTexto("game1");
}

void GestorCasa::MsgIntro() {
    if (GameGestor* gestor = GameGestor::Instance()) gestor->SacaTexto("intro1");
}

void GestorCasa::QuitaFade() {
    if (GameGestor* gestor = GameGestor::Instance()) gestor->QuitaFade();
}

void GestorCasa::ActivaSkip() {
    if (MenuHUD* menu = MenuHUD::Instance()) menu->showSkipButton(true);
}

// ------------------------------------------------------------- end films

void GestorCasa::GameOver() {
    // Levels 0 and 1 play gameOver1, higher ones gameOver2; with no manager the level counts as
    // low. The second film has an empty ending, so finishing it records no game over:
    // CineEspecialHard carries the "hard" one.
    const bool hard = GameGestor::Instance() != nullptr && GameGestor::Instance()->dificil > 1;
    // Above the second level the game-over film leads on to the hard ending.
    if (hard) playEnd(gameOver2, "gameOver2", {});
    else playEnd(gameOver1, "gameOver1", {.ending = "gameover"});
}

void GestorCasa::FinMalo() { playEnd(cineFinMalo, "bad", {.ending = "bad"}); }

void GestorCasa::FinBueno() {
    // Stored before the film starts, so it does not depend on the film being watched to its end.
    if (dusk::SettingsStore* settings = runtime().settings()) settings->setInt("FinalGo", 1);
    playEnd(cineFinBueno, "good", {.ending = "good"});
}

// Shares the good ending's timeline but is no ending: the creature and the music are left alone
// and no game over is recorded. The fade to black and the cinematic state still apply, by Film's
// defaults.
void GestorCasa::CineTv() { playEnd(cineFinBueno, "tv", {.stopsCreature = false, .music = false}); }

// Follows a film that has already stopped the creature and set the cinematic state, so it only
// lifts the black, plays and records its ending.
void GestorCasa::CineEspecialHard() {
    playEnd(cineFinExtremo, "extreme", {.stopsCreature = false, .toBlack = false, .takesOver = false, .music = false,
                                        .ending = "hard"});
}

void GestorCasa::playEnd(const dusk::Ref<dusk::TimelinePlayer>& player, const char* name, const Film& film) {
    GameGestor* gestor = GameGestor::Instance();
    if (film.stopsCreature) runtime().link<GestorIALink>().FinJuego();
    if (gestor != nullptr) {
        if (film.toBlack) gestor->FadeNegro();
        else gestor->QuitaFade();
        if (film.takesOver) gestor->prevCinematica();
    }
    dusk::Log::message("lanzamos cine");
    brain(true);
    if (player) {
        play(*player, name);
        // Must come after play(), which clears currentEnding_ and may first close an earlier film
        // that still needs its own.
        currentEnding_ = film.ending;
    } else {
        dusk::Log::error(std::string("GestorCasa:: no timeline for the film '") + name + "'");
        // With no film there will be no finishCurrent() to record the ending, so it is recorded at
        // once.
        if (!film.ending.empty()) dusk::events::gameOver(runtime().journal(), film.ending);
    }
    if (film.music) {
        if (SoundManager* sound = SoundManager::Instance()) sound->GameOver();
    }
}

// ----------------------------------------------------------------- films

void GestorCasa::play(dusk::TimelinePlayer& player, const char* name) {
    // A film that is still current gets its closing entry first, so the journal never shows two
    // films open together.
    if (current_ != nullptr) finishCurrent(current_->isPlaying() ? "skip" : "end");
    current_ = &player;
    currentName_ = name;
    currentEnding_.clear();
    dusk::events::cinematic(runtime().journal(), name, "start");
    player.Play();
}

void GestorCasa::finishCurrent(const char* phase) {
    if (current_ == nullptr) return;
    // Only the pointer is cleared. currentName_ keeps the old name, which is why it is tested only
    // together with a non-null current_.
    current_ = nullptr;
    dusk::events::cinematic(runtime().journal(), currentName_, phase);
    if (!currentEnding_.empty()) dusk::events::gameOver(runtime().journal(), currentEnding_);
    currentEnding_.clear();
}

void GestorCasa::brain(bool on) {
    if (mBrain) mBrain->setEnabled(on);
}

// ----------------------------------------------------------- the figures

void GestorCasa::CogeDemon() {
    ++cogeDemon;
    dusk::events::demonCollected(runtime().journal(), cogeDemon);
    // Below seven figures this method stores nothing; from the seventh on it writes the constant,
    // so a further pickup would not raise the stored number.
    if (cogeDemon >= kDemonFigures) {
        if (dusk::SettingsStore* settings = runtime().settings()) settings->setInt("DemonCollected", kDemonFigures);
        dusk::Log::message("demon obtaines");
    }
    const dusk::Localization* loc = runtime().localization();
    // Without a localization the key serves as the label, so the third figure shows "Skin3: 3/7".
    const std::string label = loc != nullptr ? loc->translate("Skin3") : "Skin3";
    if (GameGestor* gestor = GameGestor::Instance())
        gestor->SacaTextoLimpio(label + ": " + std::to_string(cogeDemon) + "/" + std::to_string(kDemonFigures));
}
