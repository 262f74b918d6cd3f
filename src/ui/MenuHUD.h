#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"

class UIEffects;

namespace dusk {
class SceneObject;
}
namespace dusk::ui {
class Canvas;
class Text;
}

// The game flow's screens over the HUD: the full-screen black fade, the
// day caption, the message box, the continue and game-over windows, the
// note reader and the HUD's icon row. It only holds them: the game manager
// shows, fills and fades them.
class MenuHUD : public dusk::Component, public dusk::Singleton<MenuHUD> {
    DUSK_COMPONENT(MenuHUD)
public:
    static void describe(dusk::TypeBuilder<MenuHUD>& t);

    void awake() override { claimInstance(this, "MenuHUD:: Duplicate instance of this, deleting second one."); }

    dusk::ui::Canvas* canvas() const;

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
    dusk::Ref<dusk::SceneObject> botonSkip;
    dusk::Ref<dusk::SceneObject> botonAMenu;
    dusk::Ref<dusk::SceneObject> botonRate;
    dusk::Ref<dusk::SceneObject> btnVideo;
};
