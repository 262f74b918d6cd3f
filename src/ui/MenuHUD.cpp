/*
 * Passes button presses on to the game through GameGestorLink and switches the overlay's windows
 * and buttons on and off. The continue, game-over and note windows go through showWindow(), which
 * also writes the journal; the skip and reward buttons are switched directly and leave no entry
 * there. References that are not set are passed over, so a scene may lack any of these parts.
 */
#include "ui/MenuHUD.h"

#include "core/GameGestorLink.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIEffects.h"

void MenuHUD::describe(dusk::TypeBuilder<MenuHUD>& t) {
    t.field("FadeBackBlack", &MenuHUD::FadeBackBlack)
        .field("dias", &MenuHUD::dias)
        .field("pistas", &MenuHUD::pistas)
        .field("pistasFondo", &MenuHUD::pistasFondo)
        .field("wdContinue", &MenuHUD::wdContinue)
        .field("wdGameOver", &MenuHUD::wdGameOver)
        .field("msgFinal", &MenuHUD::msgFinal)
        .field("LoreWin", &MenuHUD::LoreWin)
        .field("loretxt", &MenuHUD::loretxt)
        .field("Titleloretxt", &MenuHUD::Titleloretxt)
        .field("listIcons", &MenuHUD::listIcons)
        .field("icoHint", &MenuHUD::icoHint)
        .field("botonSkip", &MenuHUD::botonSkip)
        .field("botonAMenu", &MenuHUD::botonAMenu)
        .field("botonRate", &MenuHUD::botonRate)
        .field("btnVideo", &MenuHUD::btnVideo)
        .operation("RateME", &MenuHUD::RateME)
        .operation("Continua", &MenuHUD::Continua)
        .operation("Continue", &MenuHUD::Continue)
        .operation("Cancela", &MenuHUD::Cancela)
        .operation("ToMenu", &MenuHUD::ToMenu);
}

void MenuHUD::awake() {
    claimInstance(this, " deleting second one (called '" + object().name() + "').");
}

dusk::ui::Canvas* MenuHUD::canvas() const { return getComponent<dusk::ui::Canvas>(); }

void MenuHUD::RateME() { runtime().link<GameGestorLink>().Rateanos(); }

// Ends the cutscene first, then gives the menu control back and resumes the game. Without an
// interaction manager only the cutscene step is skipped.
void MenuHUD::Continua() {
    if (auto* interaction = veldrift::InteractionManagerScript::Instance()) interaction->EndCutscene(false);
    runtime().link<GameGestorLink>().CVControlMenu(true);
    runtime().link<GameGestorLink>().ResumeGame();
}

// Unlike Continua(), this only forwards the choice and does not itself resume the game.
void MenuHUD::Continue() { runtime().link<GameGestorLink>().SiQuiereVideo(); }
void MenuHUD::Cancela() { runtime().link<GameGestorLink>().NoQuiereVideo(); }
void MenuHUD::ToMenu() { runtime().link<GameGestorLink>().ToMenu(); }

void MenuHUD::showContinueWindow(bool shown) { showWindow(wdContinue, "continue", shown); }
void MenuHUD::showGameOverWindow(bool shown) { showWindow(wdGameOver, "gameover", shown); }
void MenuHUD::showNoteWindow(bool shown) { showWindow(LoreWin, "note", shown); }

void MenuHUD::showSkipButton(bool shown) {
    // A button on a disabled canvas would not be drawn, so the canvas is enabled first. Hiding the
    // button leaves the canvas as it is, since other parts may be using it.
    if (shown && canvas() != nullptr) canvas()->setEnabled(true);
    if (botonSkip) botonSkip->setActive(shown);
}

// Adds a listener and removes none. Whatever the function captures must stay valid for as long as
// the button can be pressed. Without a button the function is dropped.
void MenuHUD::onSkip(std::function<void()> skip) {
    if (!botonSkip) return;
    if (auto* button = botonSkip->getComponent<dusk::ui::Button>()) button->onClick.addListener(std::move(skip));
}

void MenuHUD::showRewardButton(bool shown) {
    if (btnVideo) btnVideo->setActive(shown);
}

// Only a change is journaled: a window shown twice opened once.
void MenuHUD::showWindow(const dusk::Ref<dusk::SceneObject>& window, const char* name, bool shown) {
    // activeSelf() is the window's own flag, so a window under an inactive parent still counts as
    // shown here.
    if (!window || window->activeSelf() == shown) return;
    window->setActive(shown);
    dusk::events::menu(runtime().journal(), name, shown);
}
