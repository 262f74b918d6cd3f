#include "ui/MenuHUD.h"

#include "platform/ui/Canvas.h"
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
        .field("botonSkip", &MenuHUD::botonSkip)
        .field("botonAMenu", &MenuHUD::botonAMenu)
        .field("botonRate", &MenuHUD::botonRate)
        .field("btnVideo", &MenuHUD::btnVideo);
}

dusk::ui::Canvas* MenuHUD::canvas() const { return getComponent<dusk::ui::Canvas>(); }
