/*
 * Draws a random code at start, shows it on a plate and compares it with what the player types.
 * SacaTeclado starts the shared keyboard routine, which calls back OnEnterChannelName with the
 * text; that ends the cutscene and passes control to CompletadoPassword or WrongPass. The code
 * lives in fraseBuena, so start has to run before an entry is judged.
 */
#include "puzzles/CogePassword.h"

#include <cstdio>

#include "core/GameGestorLink.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "puzzles/KeyboardEntry.h"
#include "puzzles/LowerCase.h"

void CogePassword::describe(dusk::TypeBuilder<CogePassword>& t) {
    t.field("placa", &CogePassword::placa)
        .operation("SacaTeclado", &CogePassword::SacaTeclado)
        .operation("CompletadoPassword", &CogePassword::CompletadoPassword)
        .operation("WrongPass", &CogePassword::WrongPass);
}

void CogePassword::start() {
    // The lower bound of 1000 keeps the code at four digits, so the text kept for comparison and
    // the "%04d" text on the plate agree: 1234 gives "1234" in both.
    const int code = runtime().random().range(1000, 9998);
    fraseBuena = std::to_string(code);
    char shown[8];
    std::snprintf(shown, sizeof shown, "%04d", code);
    if (dusk::WorldText* plate = placa.get()) plate->SetText(shown);
    dusk::Log::message("Nox ramndom es " + fraseBuena);
}

void CogePassword::SacaTeclado() {
    runtime().link<GameGestorLink>().SacaTexto("q12dd3");
    startRoutine("UseKeyboard",
                 keyboardEntry(runtime(), false, [this](const std::string& text) { OnEnterChannelName(text); }));
}

void CogePassword::OnEnterChannelName(const std::string& entered) {
    const std::string cual = lowerCase(entered);
    if (auto* interaction = veldrift::InteractionManagerScript::Instance()) interaction->EndCutscene(false);
    // An empty entry, as delivered when there is no keyboard, can't equal four digits and counts
    // as wrong.
    if (cual == fraseBuena) {
        CompletadoPassword();
    } else {
        WrongPass();
    }
    dusk::Log::message("pass metido " + cual);
}

void CogePassword::CompletadoPassword() {
    if (auto* interaction = veldrift::InteractionManagerScript::Instance()) interaction->EndCutscene(false);
    if (auto* animator = getComponent<dusk::Animator>()) animator->SetTrigger("Abre");
    dusk::events::puzzleSolved(runtime().journal(), object().name());
}

void CogePassword::WrongPass() {
    if (auto* interaction = veldrift::InteractionManagerScript::Instance()) interaction->EndCutscene(false);
}
