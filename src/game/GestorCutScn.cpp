/*
 * Turns the player's gaze to a given point, after clearing the message box.
 */
#include "game/GestorCutScn.h"

#include "game/ForceLookMe.h"
#include "game/GameGestor.h"

void GestorCutScn::describe(dusk::TypeBuilder<GestorCutScn>& t) {
    t.field("puntoCutscene", &GestorCutScn::puntoCutscene)
        .field("puntoPadres", &GestorCutScn::puntoPadres);
}

void GestorCutScn::startMyCutscene(ForceLookMe& lookMe) {
    if (cutsceneHasPlayed) return;
    // Set before the look begins, so another trigger meanwhile returns at once.
    cutsceneHasPlayed = true;
    if (GameGestor* gestor = GameGestor::Instance()) gestor->LimpiaPistas();
    lookMe.setEnabled(true);
    lookMe.forceLookAt(kGazeSeconds, kLerpFactor, kDelaySeconds);
}
