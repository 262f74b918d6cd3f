#pragma once

#include <functional>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"

class UIEffects;

namespace dusk {
class SceneObject;
}
namespace dusk::ui {
class Canvas;
class Image;
class Text;
}

// The overlay canvas over the play view: the full-screen black fade, the
// day caption, the message box, the cutscene skip button, the continue and
// game-over windows, the note reader, the reward button and the hint icons.
// The game manager and the house's scripts show, fill and fade them; the
// windows' buttons call the handlers here.
class MenuHUD : public dusk::Component, public dusk::Singleton<MenuHUD> {
    DUSK_COMPONENT(MenuHUD)
public:
    static void describe(dusk::TypeBuilder<MenuHUD>& t);

    void awake() override;
    void start() override { initialized = true; }
    void initialize() { initialized = true; }

    dusk::ui::Canvas* canvas() const;

    // The windows' buttons.
    void RateME();
    void Continua();
    void Continue();
    void Cancela();
    void ToMenu();

    // The windows, shown or hidden with a journal "menu" event each.
    void showContinueWindow(bool shown);
    void showGameOverWindow(bool shown);
    void showNoteWindow(bool shown);
    // The cutscene skip button (the house's cinematics) and the reward
    // request button (the puzzles' rewards).
    // Shown, the skip button brings the overlay canvas up with it.
    void showSkipButton(bool shown);
    // What a press of the skip button does (a map's intro skip).
    void onSkip(std::function<void()> skip);
    void showRewardButton(bool shown);

    dusk::Ref<UIEffects> FadeBackBlack;
    dusk::Ref<dusk::ui::Text> dias;
    dusk::Ref<dusk::ui::Text> pistas;
    dusk::Ref<dusk::SceneObject> pistasFondo;
    dusk::Ref<dusk::SceneObject> wdContinue;
    dusk::Ref<dusk::SceneObject> wdGameOver;
    dusk::Ref<dusk::ui::Text> msgFinal;
    dusk::Ref<dusk::SceneObject> LoreWin;
    dusk::Ref<dusk::ui::Text> loretxt;
    dusk::Ref<dusk::ui::Text> Titleloretxt;
    dusk::Ref<dusk::SceneObject> listIcons;
    std::vector<dusk::Ref<dusk::ui::Image>> icoHint;
    dusk::Ref<dusk::SceneObject> botonSkip;
    dusk::Ref<dusk::SceneObject> botonAMenu;
    dusk::Ref<dusk::SceneObject> botonRate;
    dusk::Ref<dusk::SceneObject> btnVideo;

private:
    void showWindow(const dusk::Ref<dusk::SceneObject>& window, const char* name, bool shown);

    bool initialized = false;
};
