#pragma once

#include <string>

#include "core/GameGestorLink.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Singleton.h"

class BandasCine;
class GestorCasa;
class GestorCutScn;
class MenuHUD;

namespace dusk {
class SceneObject;
class Transform;
}
namespace dusk::ui {
class Canvas;
}
namespace veldrift {
class CamController;
class VelHud;
}

// The game scene's manager: the difficulty and the day loop. Each death of
// the player ends a day and the next begins after a black screen, until a
// continue is refused or the day limit is passed; it also decides the
// ending, shows the short messages and the notes, restarts the day when the
// player makes a noise in the house, and offers the cutscene, pause and fade
// steps the rest of the game calls.
class GameGestor : public dusk::Component, public dusk::Singleton<GameGestor>, public GameGestorLink {
    DUSK_COMPONENT(GameGestor)
public:
    static constexpr int kContinueDay = 5;   // a death on this day offers a continue
    static constexpr int kLastDay = 50;      // a death after this day ends the game
    static constexpr float kHardFog = 0.22f;

    static void describe(dusk::TypeBuilder<GameGestor>& t);

    void awake() override;
    void start() override;

    // The link the rest of the game calls.
    void CogeReferences() override;
    void SacaTexto(const std::string& cual) override;
    void HaceRuido() override;
    void Muerto() override;
    int Dificultad() const override { return dificil; }
    void prevCinematica() override;
    void FadeNegro() override;
    void MuestraIconos(bool mostrar) override;
    void MarcaFinalMalo() override { finalMalo = true; }
    void PermiteCambiarAudio() override { puedoCambiarAudio = true; }

    // The day loop.
    void Comenzamos();
    void AfterInicio() override;
    void ASkContinue();
    void ContinuaVida();
    void NoQuiereVideo() override;
    void SiQuiereVideo() override;
    void SigueVideo();
    void FinJuego() override;
    // The end screens, for the end cinematics' events.
    void GameOver();
    void ActGameOver();
    void ActGameOverHard();
    void EspecialFin();
    void FraseGameOver();
    // The note reader.
    void NotasCogida();
    void MenuBotonesRemove();
    // The message box.
    void SacaTextoLimpio(const std::string& cual);
    void LimpiaPistas();
    // Cutscenes, fades and pauses.
    void QuitaFade();
    void IniciCutScn();
    void FinCutScene();
    void NoMiraNoMueve();
    void CVControlMenu(bool activado) override;
    void prevJumpScare(dusk::Transform& mirada);
    void SaltarCinema();
    void QuitaRate();
    void PauseGame();
    void ResumeGame() override;
    void ActivaVntVideo() override;
    void HideHintVideo();
    void QuitaVideos();
    void ToMenu() override;
    void Rateanos() override;

    // Routines, started by name.
    dusk::Routine StartParty();
    dusk::Routine QuitaTexto();
    dusk::Routine QuitaTextoSin();
    dusk::Routine RestarThus();
    dusk::Routine activaSkipe();

    float timeFade = 4.5f;
    int dificil = 0;
    veldrift::CamController* mCamCtrl = nullptr;
    bool puedoCambiarAudio = false;
    bool suenaGamePlay = false;
    veldrift::VelHud* myHUD = nullptr;
    MenuHUD* myMenu = nullptr;
    dusk::ui::Canvas* CVControles = nullptr;
    dusk::ui::Canvas* CVMenu = nullptr;
    int partida = 0;
    bool usadoContinue = false;
    bool finalMalo = false;
    bool enCinematica = false;
    bool mostrarCursor = true;
    std::string queMapa;
    dusk::Ref<GestorCutScn> cutScMapa;
    dusk::Ref<GestorCasa> mGesCasa;
    dusk::Ref<dusk::SceneObject> collecDemon;
    bool reset = false;
    int notas = 0;
    dusk::Ref<dusk::ui::Canvas> cvPistas;
    bool secuRestart = false;
    bool porRuido = false;
    dusk::Ref<BandasCine> myLetterBoxCanvas;

private:
    void startDay();
    void setFog(bool on);
    void setCanLook(bool on);
    void setCameraEnabled(bool on);
    void show(const dusk::Ref<dusk::SceneObject>& element, bool shown);
    void showText(const std::string& text);
    std::string term(const std::string& key) const;
};
