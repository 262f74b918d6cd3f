#pragma once

#include <string>

// What the rest of the game asks of the game manager (GameGestor), which
// provides itself as this link (dusk::LinkTable). Without one, messages are
// not shown, noises are not reported and deaths end nothing.
class GameGestorLink {
public:
    virtual ~GameGestorLink() = default;

    // The core's start-up: the manager takes its references.
    virtual void CogeReferences() {}
    // Shows the translation of `term` in the message line.
    virtual void SacaTexto(const std::string& term) { (void)term; }
    // Play begins for the day (after the wake-up on later days).
    virtual void AfterInicio() {}
    // The player made a noise the creature may hear.
    virtual void HaceRuido() {}
    // The player has died: the next day, the continue offer or game over.
    virtual void Muerto() {}
    // The difficulty level 0..3 the game is played at.
    virtual int Dificultad() const { return 0; }

    // A cinematic takes over (HUD and controls off), as the kill does.
    virtual void prevCinematica() {}
    // The full-screen black faded in.
    virtual void FadeNegro() {}
    // The HUD's icon row shown or hidden.
    virtual void MuestraIconos(bool mostrar) { (void)mostrar; }
    // The creature was shot down: only the bad ending remains.
    virtual void MarcaFinalMalo() {}
    // The altar quest is complete: the good ending, or the bad one when the
    // creature was shot or the game is played at the lowest level.
    virtual void FinJuego() {}
    // Set by the creature's revive routine.
    virtual void PermiteCambiarAudio() {}
    // Back to the main menu scene.
    virtual void ToMenu() {}
    // The rating prompt.
    virtual void Rateanos() {}
    // The hint window, with the game paused.
    virtual void ActivaVntVideo() {}
    // The overlay windows' choices: continue after a death, or not.
    virtual void SiQuiereVideo() {}
    virtual void NoQuiereVideo() {}
    // The touch controls' canvas on or off, and the clock running again.
    virtual void CVControlMenu(bool activado) { (void)activado; }
    virtual void ResumeGame() {}
};
