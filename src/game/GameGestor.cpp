/*
 * Runs the course of the game: days, deaths, endings and the restart after a noise. CogeReferences
 * collects the HUD, menu and camera that VelCore creates, and the day methods then work through
 * them. A day begins in startDay, whose routine waits for the fade, counts the day and reaches
 * AfterInicio directly or through the wake-up; AfterInicio gives control back to the player.
 * Muerto either starts another day, offers a continue or goes to the end, and the difficulty
 * selects the fog and the ending.
 */
#include "game/GameGestor.h"

#include "core/BaseFlashLight.h"
#include "core/CamController.h"
#include "core/ControlPlayer.h"
#include "core/GestorIALink.h"
#include "core/VelCore.h"
#include "game/GestorCasa.h"
#include "game/GestorCutScn.h"
#include "game/SoundManager.h"
#include "interaction/AnimaSalto.h"
#include "interaction/BaseTouchActions.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "core/GameSettings.h"
#include "platform/base/SettingsStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/window/Application.h"
#include "ui/BandasCine.h"
#include "ui/MenuHUD.h"
#include "ui/UIEffects.h"
#include "ui/VelHud.h"

using veldrift::CamController;
using veldrift::InteractionManagerScript;

void GameGestor::describe(dusk::TypeBuilder<GameGestor>& t) {
    t.field("timeFade", &GameGestor::timeFade)
        .field("mostrarCursor", &GameGestor::mostrarCursor)
        .field("myLetterBoxCanvas", &GameGestor::myLetterBoxCanvas)
        .field("queMapa", &GameGestor::queMapa)
        .field("cutScMapa", &GameGestor::cutScMapa)
        .field("mGesCasa", &GameGestor::mGesCasa)
        .field("collecDemon", &GameGestor::collecDemon)
        .field("reset", &GameGestor::reset)
        .field("cvPistas", &GameGestor::cvPistas)
        .operation("Comenzamos", &GameGestor::Comenzamos)
        .operation("AfterInicio", &GameGestor::AfterInicio)
        .operation("Muerto", &GameGestor::Muerto)
        .operation("ASkContinue", &GameGestor::ASkContinue)
        .operation("ContinuaVida", &GameGestor::ContinuaVida)
        .operation("NoQuiereVideo", &GameGestor::NoQuiereVideo)
        .operation("SiQuiereVideo", &GameGestor::SiQuiereVideo)
        .operation("SigueVideo", &GameGestor::SigueVideo)
        .operation("FinJuego", &GameGestor::FinJuego)
        .operation("GameOver", &GameGestor::GameOver)
        .operation("ActGameOver", &GameGestor::ActGameOver)
        .operation("ActGameOverHard", &GameGestor::ActGameOverHard)
        .operation("EspecialFin", &GameGestor::EspecialFin)
        .operation("FraseGameOver", &GameGestor::FraseGameOver)
        .operation("NotasCogida", &GameGestor::NotasCogida)
        .operation("MenuBotonesRemove", &GameGestor::MenuBotonesRemove)
        .operation("SacaTexto", &GameGestor::SacaTexto)
        .operation("SacaTextoLimpio", &GameGestor::SacaTextoLimpio)
        .operation("LimpiaPistas", &GameGestor::LimpiaPistas)
        .operation("HaceRuido", &GameGestor::HaceRuido)
        .operation("prevCinematica", &GameGestor::prevCinematica)
        .operation("IniciCutScn", &GameGestor::IniciCutScn)
        .operation("FinCutScene", &GameGestor::FinCutScene)
        .operation("NoMiraNoMueve", &GameGestor::NoMiraNoMueve)
        .operation("CVControlMenu", &GameGestor::CVControlMenu)
        .operation("SaltarCinema", &GameGestor::SaltarCinema)
        .operation("QuitaFade", &GameGestor::QuitaFade)
        .operation("FadeNegro", &GameGestor::FadeNegro)
        .operation("QuitaRate", &GameGestor::QuitaRate)
        .operation("PauseGame", &GameGestor::PauseGame)
        .operation("ResumeGame", &GameGestor::ResumeGame)
        .operation("ActivaVntVideo", &GameGestor::ActivaVntVideo)
        .operation("HideHintVideo", &GameGestor::HideHintVideo)
        .operation("QuitaVideos", &GameGestor::QuitaVideos)
        .operation("ToMenu", &GameGestor::ToMenu)
        .operation("Rateanos", &GameGestor::Rateanos);
}

void GameGestor::awake() {
    // A component that fails the claim must stop here, or it would provide the link a second time.
    if (!claimInstance(this)) return;
    // VelCore::initialize reaches CogeReferences through this link.
    runtime().links().provide<GameGestorLink>(*this);
    if (auto* app = runtime().service<dusk::Application>()) {
        app->targetFrameRate = 60;
        app->screenSleepAllowed = false;
    }
    dificil = GameSettings(runtime()).get(settings::Dificil);
}

void GameGestor::start() {
    if (auto* app = runtime().service<dusk::Application>()) app->cursorVisible = false;
    dusk::SettingsStore* settings = runtime().settings();
    // Deleting comes before the demon check below, so after a reset that check reads the cleared
    // settings.
    if (reset && settings != nullptr) settings->deleteAll();
    if (GameSettings(runtime()).get(settings::DemonCollected) == settings::kAllDemons && collecDemon) collecDemon->setActive(false);
    // Sets the fog both ways, while AfterInicio can only turn it on.
    setFog(dificil == 3);
    suenaGamePlay = false;
    // This line and the next depend on CogeReferences having filled in the menu and HUD; an unset
    // one is skipped.
    if (myMenu) show(myMenu->btnVideo, true);
    if (auto* touch = myHUD != nullptr ? myHUD->getComponent<BaseTouchActions>() : nullptr) show(touch->btnVideo, true);
}

// Has to run after VelCore has created the menu and HUD, since it looks them up through their
// singletons. Whatever is missing stays null, which is why later uses test for it.
void GameGestor::CogeReferences() {
    myHUD = veldrift::VelHud::Instance();
    CVControles = myHUD != nullptr ? myHUD->getComponent<dusk::ui::Canvas>() : nullptr;
    myMenu = MenuHUD::Instance();
    CVMenu = myMenu != nullptr ? myMenu->canvas() : nullptr;
    mCamCtrl = CamController::Instance();
    if (CVMenu) CVMenu->setEnabled(true);
    if (auto* app = runtime().service<dusk::Application>()) app->cursorVisible = mostrarCursor;
    // The first day starts in black.
    if (myMenu && myMenu->FadeBackBlack) myMenu->FadeBackBlack->TotalBlack();
}

// ------------------------------------------------------------------ the day

void GameGestor::Comenzamos() { startDay(); }

// Stopping the running routine first means a second request during the fade restarts the wait
// instead of counting two days.
void GameGestor::startDay() {
    stopRoutine("StartParty");
    startRoutine("StartParty", StartParty());
}

dusk::Routine GameGestor::StartParty() {
    co_await dusk::WaitSeconds{timeFade};
    MuestraIconos(true);
    // Counted after the wait, so a start that is cancelled during the fade uses up no day.
    ++partida;
    dusk::Log::message("Y aqui quitamos negro" + std::to_string(partida));
    if (CamController* cam = CamController::Instance()) {
        cam->transform().setParent(nullptr, true);
        // CineBrain overwrites the lens angle while it runs, so each new day sets it back.
        if (cam->mCamera) cam->mCamera->fieldOfView = CamController::kFieldOfView;
    }
    if (partida == 1) {
        // Reload switches the player's control off and AfterInicio switches it on. In the opposite
        // order the first day would begin with the control off.
        if (veldrift::VelCore* core = veldrift::VelCore::Instance()) core->Reload();
        AfterInicio();
        QuitaFade();
        co_return;
    }
    QuitaFade();
    // The wake-up in the basement ends in AfterInicio; a scene whose camera
    // has no wake-up hands play over at once, the view where it was laid down.
    CamController* cam = CamController::Instance();
    AnimaSalto* wakeUp = cam != nullptr ? cam->getComponent<AnimaSalto>() : nullptr;
    if (wakeUp != nullptr) {
        // The controller is off during the wake-up so that it does not compete for the camera;
        // setCameraEnabled in AfterInicio turns it on again.
        cam->setEnabled(false);
        wakeUp->AnimSotano();
        co_return;
    }
    AfterInicio();
    if (cam != nullptr) {
        cam->UpdateCameraToCurrentRotation();
        cam->canLook = true;
    }
}

// The common end of each way into a day. It undoes the cutscene state, enables the player's
// control and the camera, updates the day label and reports the day.
void GameGestor::AfterInicio() {
    InteractionManagerScript* interaction = InteractionManagerScript::Instance();
    if (interaction) interaction->EndCutscene(false);
    if (myMenu && myMenu->dias) myMenu->dias->setText(term("gameday") + " " + std::to_string(partida));
    if (veldrift::VelCore* core = veldrift::VelCore::Instance(); core != nullptr && core->livePlayer) {
        if (auto* control = core->livePlayer->getComponent<veldrift::ControlPlayer>()) control->setEnabled(true);
    }
    // Lets HaceRuido react again; until this point further noises are ignored.
    secuRestart = false;
    enCinematica = false;
    setCameraEnabled(true);
    setCanLook(true);
    if (myMenu) myMenu->showSkipButton(false);
    if (interaction) interaction->EndCutscene(true);
    startRoutine("QuitaTexto", QuitaTexto());
    if (dificil == 3) setFog(true);
    if (cutScMapa) cutScMapa->cutsceneHasPlayed = false;
    CVControlMenu(true);
    if (CVMenu) CVMenu->setEnabled(true);
    dusk::events::dayStarted(runtime().journal(), partida, dificil);
    // Left to the end, when the player's control, camera and menu are already back.
    runtime().link<GestorIALink>().StartParty();
}

// Chooses what follows a death. With no continue marked as used, days up to kLastDay lead to a new
// day, except that kContinueDay asks first. Later days, or a used continue, take the same path as
// a refused continue.
void GameGestor::Muerto() {
    if (CamController* cam = CamController::Instance()) {
        if (auto* light = cam->getComponent<BaseFlashLight>()) light->ApagaMuerto();
    }
    // The number is still that of the day just lost, because StartParty raises it later.
    dusk::events::playerDied(runtime().journal(), partida);
    if (!usadoContinue && partida <= kLastDay) {
        if (partida == kContinueDay) {
            // No day is started here: the answer in the window leads to ContinuaVida or
            // NoQuiereVideo.
            ASkContinue();
            return;
        }
        startDay();
        return;
    }
    dusk::Log::message("Game Over");
    NoQuiereVideo();
}

void GameGestor::ASkContinue() {
    dusk::Log::message("+Pregunto Continue");
    dusk::events::continueOffered(runtime().journal(), partida);
    if (myMenu) myMenu->showContinueWindow(true);
}

// The reward for a continue is granted at once: there is nothing to watch.
void GameGestor::SiQuiereVideo() { ContinuaVida(); }

// The continued day still gets a new number, since startDay leads to the increment in StartParty.
void GameGestor::ContinuaVida() {
    usadoContinue = false;
    if (myMenu) myMenu->showContinueWindow(false);
    startDay();
}

// Also reached from Muerto without a question, so the window may already be hidden.
void GameGestor::NoQuiereVideo() {
    if (myMenu) myMenu->showContinueWindow(false);
    if (mGesCasa) mGesCasa->GameOver();
}

void GameGestor::FinJuego() {
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->BeginCutscene(false);
    setCanLook(false);
    if (!mGesCasa) return;
    // Difficulty 0 gets the bad ending whatever finalMalo says. At difficulty 2, for example,
    // finalMalo alone decides.
    if (!finalMalo && dificil != 0) mGesCasa->FinBueno();
    else mGesCasa->FinMalo();
}

// ----------------------------------------------------------- the end screens

void GameGestor::GameOver() {
    if (myMenu) {
        myMenu->showSkipButton(false);
        myMenu->showGameOverWindow(true);
        if (myMenu->msgFinal) myMenu->msgFinal->setText(term("SinVida"));
        if (myMenu->FadeBackBlack) myMenu->FadeBackBlack->DoCustomFade(1.0f, 1.0f, 0.1f, false);
    }
    if (CVMenu) CVMenu->sortingOrder = 20;
    if (SoundManager* sound = SoundManager::Instance()) sound->GameOver();
    LimpiaPistas();
    NoMiraNoMueve();
}

// Difficulties 2 and up get the special film; 0 and 1 go straight to the game-over window.
void GameGestor::ActGameOver() {
    if (dificil > 1) {
        FadeNegro();
        // The one-second wait gives the fade to black time to cover the switch to the film.
        invoke("EspecialFin", 1.0f, [this] { EspecialFin(); });
        return;
    }
    ActGameOverHard();
}

void GameGestor::EspecialFin() {
    if (mGesCasa) mGesCasa->CineEspecialHard();
}

// Being an operation of its own, it can open the end window without the difficulty check in
// ActGameOver.
void GameGestor::ActGameOverHard() {
    FadeNegro();
    if (!myMenu) return;
    myMenu->showGameOverWindow(true);
    show(myMenu->botonAMenu, true);
    show(myMenu->botonRate, true);
}

void GameGestor::FraseGameOver() { SacaTexto(dificil != 0 ? "end2" : "end4"); }

// --------------------------------------------------------------- the noise

void GameGestor::HaceRuido() {
    // The secuRestart test keeps a second noise from starting another restart before the new day
    // has begun.
    if (queMapa != "Casa" || secuRestart) return;
    secuRestart = true;
    // Already true when IniciCutScn runs, and cleared by RestarThus three seconds later.
    porRuido = true;
    IniciCutScn();
    if (cutScMapa && cutScMapa->puntoPadres) cutScMapa->CutsceneRuidoso(*cutScMapa->puntoPadres);
    SacaTexto("casa2");
    startRoutine("RestarThus", RestarThus());
}

// Two seconds of cutscene and one of fade pass before the player is moved, so the jump happens in
// the dark. startDay then adds its own timeFade wait, and the noise costs a day because the
// counter rises there.
dusk::Routine GameGestor::RestarThus() {
    co_await dusk::WaitSeconds{2.0f};
    FadeNegro();
    co_await dusk::WaitSeconds{1.0f};
    porRuido = false;
    if (veldrift::VelCore* core = veldrift::VelCore::Instance()) core->ColocaPlayer();
    startDay();
}

// ----------------------------------------------------------------- helpers

void GameGestor::setFog(bool on) {
    dusk::RenderSettings* settings = dusk::RenderSettings::current(runtime());
    if (settings == nullptr) return;
    settings->fog = on;
    // The density is written only when fog goes on; switching it off leaves the last value in
    // place.
    if (on) settings->fogDensity = kHardFog;
}

void GameGestor::setCanLook(bool on) {
    if (CamController* cam = CamController::Instance()) cam->canLook = on;
}

// The pick-up camera follows the main controller's state, so the two are not left in different
// states here.
void GameGestor::setCameraEnabled(bool on) {
    CamController* cam = CamController::Instance();
    if (cam == nullptr) return;
    cam->setEnabled(on);
    if (cam->camPickup) cam->camPickup->setEnabled(on);
}

// An empty reference is ignored, so callers need to check only the object that holds it.
void GameGestor::show(const dusk::Ref<dusk::SceneObject>& element, bool shown) {
    if (element) element->setActive(shown);
}

// Without a localization service the key itself is shown: the label for day 2 would read "gameday
// 2".
std::string GameGestor::term(const std::string& key) const {
    const dusk::Localization* loc = runtime().localization();
    return loc != nullptr ? loc->translate(key) : key;
}
