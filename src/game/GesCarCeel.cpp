/*
 * Runs the second map's opening. InicioCasa plays the intro film the first time and goes straight
 * to the game otherwise. The skip button leads to OnFinishIntro, which brings on the black, stops
 * the film and passes to ComienzaCasa, where the game manager takes over.
 */
#include "game/GesCarCeel.h"

#include "game/CineBrain.h"
#include "game/GameGestor.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/MenuHUD.h"

void GesCarCeel::describe(dusk::TypeBuilder<GesCarCeel>& t) {
    t.field("cineIntro", &GesCarCeel::cineIntro)
        .field("cineFinTv", &GesCarCeel::cineFinTv)
        .field("mBrain", &GesCarCeel::mBrain)
        .field("roomDoor", &GesCarCeel::roomDoor)
        .operation("OnFinishIntro", &GesCarCeel::OnFinishIntro)
        .operation("ComienzaCasa", &GesCarCeel::ComienzaCasa);
}

void GesCarCeel::InicioCasa() {
    if (MenuHUD* menu = MenuHUD::Instance()) menu->onSkip([this] { OnFinishIntro(); });
    // A missing film is treated like one already seen, so the map still starts.
    if (jugadas != 0 || !cineIntro) {
        ComienzaCasa();
        return;
    }
    GameGestor* gestor = GameGestor::Instance();
    if (gestor != nullptr) gestor->prevCinematica();
    if (mBrain) mBrain->setEnabled(true);
    cineIntro->Play();
    // The black lifts only once the camera driver is on and the film is running, so the film is
    // what appears.
    if (gestor != nullptr) gestor->QuitaFade();
    ++jugadas;
}

void GesCarCeel::OnFinishIntro() {
    GameGestor* gestor = GameGestor::Instance();
    if (gestor != nullptr) gestor->FadeNegro();
    if (MenuHUD* menu = MenuHUD::Instance()) menu->showSkipButton(false);
    if (cineIntro) cineIntro->Stop();
    if (mBrain) mBrain->setEnabled(false);
    ComienzaCasa();
}

void GesCarCeel::ComienzaCasa() {
    GameGestor* gestor = GameGestor::Instance();
    if (gestor == nullptr) return;
    gestor->Comenzamos();
    gestor->SacaTexto("casa1");
    dusk::Log::message("fin vd, llama a  party");
}
