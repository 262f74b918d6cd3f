// The game manager's message box, note reader, cutscenes, fades and pauses.

#include "core/CamController.h"
#include "core/RateCodeLink.h"
#include "game/GameGestor.h"
#include "game/GestorCutScn.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/BandasCine.h"
#include "ui/MenuHUD.h"
#include "ui/UIEffects.h"

using veldrift::CamController;
using veldrift::InteractionManagerScript;

namespace {
constexpr float kMessageSeconds = 8.2f;    // a message shown on request
constexpr float kDayCaptionSeconds = 6.0f; // the day caption and the first message of the day
// Delay before activaSkipe shows the skip button.
constexpr float kSkipAfter = 5.1f;
}

// ------------------------------------------------------------ message box

void GameGestor::SacaTexto(const std::string& cual) {
    // The journal receives the key itself, while the box shows what term() returns for it.
    dusk::events::message(runtime().journal(), cual);
    showText(term(cual));
}

// For text that is already complete, such as the figure count GestorCasa::CogeDemon builds: there
// is no term() lookup and no journal entry.
void GameGestor::SacaTextoLimpio(const std::string& cual) { showText(cual); }

// One clearing timer at a time: a new message replaces the old one and is
// cleared in its own time.
void GameGestor::showText(const std::string& text) {
    // Both timers end in LimpiaPistas, so one left running would blank the new message early. A
    // message shown 4 seconds into the 6 second caption would last 2 seconds instead of 8.2.
    stopRoutine("QuitaTextoSin");
    stopRoutine("QuitaTexto");
    if (myMenu) {
        show(myMenu->pistasFondo, true);
        if (myMenu->pistas) myMenu->pistas->setText(text);
    }
    startRoutine("QuitaTextoSin", QuitaTextoSin());
}

dusk::Routine GameGestor::QuitaTextoSin() {
    co_await dusk::WaitSeconds{kMessageSeconds};
    LimpiaPistas();
}

dusk::Routine GameGestor::QuitaTexto() {
    co_await dusk::WaitSeconds{kDayCaptionSeconds};
    LimpiaPistas();
}

// Empties the day caption along with the message, so a message running out also removes a caption
// that is still up.
void GameGestor::LimpiaPistas() {
    if (!myMenu) return;
    show(myMenu->pistasFondo, false);
    if (myMenu->pistas) myMenu->pistas->setText("");
    if (myMenu->dias) myMenu->dias->setText("");
}

// ------------------------------------------------------------ note reader

// Notes are read in the order they are picked up: the n-th note read shows
// the n-th text, whichever note it was.
void GameGestor::NotasCogida() {
    NoMiraNoMueve();
    runtime().time().setTimeScale(0.0f);
    // Raised before the lookup, so the first note reads "msg1" and the third "msg3". The count
    // goes up even when there is no menu to show the note.
    ++notas;
    if (!myMenu) return;
    myMenu->showNoteWindow(true);
    if (myMenu->loretxt) myMenu->loretxt->setText(term("msg" + std::to_string(notas)));
    if (myMenu->Titleloretxt) myMenu->Titleloretxt->setText(term("notastitle1"));
}

// Closes the window and brings the controls back. The time scale that NotasCogida set to zero is
// not touched here: ResumeGame sets it back to 1.
void GameGestor::MenuBotonesRemove() {
    if (myMenu) myMenu->showNoteWindow(false);
    CVControlMenu(true);
}

// ------------------------------------------------------ cutscenes and fades

void GameGestor::prevCinematica() {
    // Enters the cinematic state. SigueVideo is the way out: it clears enCinematica and brings
    // back the controls and, on level 3, the fog.
    MuestraIconos(false);
    enCinematica = true;
    mCamCtrl = CamController::Instance();
    if (mCamCtrl && mCamCtrl->camPickup) mCamCtrl->camPickup->setEnabled(false);
    LimpiaPistas();
    NoMiraNoMueve();
    if (dificil == 3) setFog(false);
}

// The lighter start, for a cutscene within play: enCinematica, the fog and the message box are
// left alone, unlike in prevCinematica.
void GameGestor::IniciCutScn() {
    if (CVControles) CVControles->setEnabled(false);
    if (myLetterBoxCanvas) myLetterBoxCanvas->moveInLetterBox();
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->BeginCutscene(false);
    setCanLook(false);
}

void GameGestor::FinCutScene() {
    if (CVControles) CVControles->setEnabled(true);
    // While this flag is set, startMyCutscene returns at once, so clearing it lets the next
    // look-at play.
    if (cutScMapa) cutScMapa->cutsceneHasPlayed = false;
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->EndCutscene(false);
    if (myLetterBoxCanvas) myLetterBoxCanvas->moveOutLetterBox();
    // Looking comes back except in the map "Casa" after a noise, where porRuido keeps it barred.
    // In another map, or with porRuido false, the argument is true.
    setCanLook(!(queMapa == "Casa" && porRuido));
}

void GameGestor::NoMiraNoMueve() {
    CVControlMenu(false);
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->BeginCutscene(false);
}

void GameGestor::CVControlMenu(bool activado) {
    if (CVControles) CVControles->setEnabled(activado);
}

void GameGestor::prevJumpScare(dusk::Transform& mirada) {
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->DropHeldObject();
    CamController* cam = CamController::Instance();
    if (cam == nullptr) return;
    // With the near plane at 0.01, things almost touching the camera are still drawn; a larger
    // distance would cut them away.
    if (cam->mCamera) cam->mCamera->nearClipPlane = 0.01f;
    cam->canLook = false;
    cam->LookAtPosition(mirada.position());
}

dusk::Routine GameGestor::activaSkipe() {
    co_await dusk::WaitSeconds{kSkipAfter};
    if (CVMenu) CVMenu->setEnabled(true);
    if (myMenu) myMenu->showSkipButton(true);
}

void GameGestor::SaltarCinema() {
    if (myMenu) myMenu->showSkipButton(false);
}

// Lifts the black and hands the camera, the interaction and the controls back after a film.
// Looking is allowed outright, without the porRuido test that FinCutScene makes.
void GameGestor::SigueVideo() {
    if (CVControles) CVControles->setEnabled(true);
    QuitaFade();
    enCinematica = false;
    setCameraEnabled(true);
    if (myMenu) myMenu->showSkipButton(false);
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->EndCutscene(true);
    if (dificil == 3) setFog(true);
    setCanLook(true);
    CVControlMenu(true);
    if (CVMenu) CVMenu->setEnabled(true);
}

// The fade names refer to the black panel, not the picture: DoFadeOut takes the black away, and
// DoFadeIn in FadeNegro brings it on.
void GameGestor::QuitaFade() {
    if (myMenu && myMenu->FadeBackBlack) myMenu->FadeBackBlack->DoFadeOut();
}

void GameGestor::FadeNegro() {
    dusk::Log::message("Negor Rate");
    if (myMenu && myMenu->FadeBackBlack) myMenu->FadeBackBlack->DoFadeIn();
}

void GameGestor::QuitaRate() {
    dusk::Log::message("NoRate");
    QuitaFade();
    ResumeGame();
}

void GameGestor::MuestraIconos(bool mostrar) {
    if (myMenu) show(myMenu->listIcons, mostrar);
}

// ---------------------------------------------------- pause and hint window

void GameGestor::PauseGame() { runtime().time().setTimeScale(0.0f); }
// There is one time scale and no count of pauses, so a single call ends them all, whether a note,
// PauseGame or the hint window stopped the time.
void GameGestor::ResumeGame() { runtime().time().setTimeScale(1.0f); }

void GameGestor::ActivaVntVideo() {
    // Tested before the canvas is enabled, so only a real opening is recorded; a second call while
    // the window is up adds no entry.
    if (cvPistas && !cvPistas->enabled()) dusk::events::menu(runtime().journal(), "hints", true);
    if (cvPistas) cvPistas->setEnabled(true);
    PauseGame();
}

void GameGestor::HideHintVideo() {
    if (cvPistas && cvPistas->enabled()) dusk::events::menu(runtime().journal(), "hints", false);
    if (cvPistas) cvPistas->setEnabled(false);
    ResumeGame();
}

void GameGestor::QuitaVideos() {
    if (CVMenu) CVMenu->sortingOrder = 10;
    if (myMenu) myMenu->showRewardButton(true);
}

void GameGestor::ToMenu() { runtime().loadScene("MainMenu"); }

void GameGestor::Rateanos() { runtime().link<RateCodeLink>().Rateanos(); }
