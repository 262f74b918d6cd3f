/*
 * Changes the language and, once that has worked, announces it and reloads the linked menu if
 * there is one.
 */
#include "ui/selectLanguage.h"

#include "core/GameSettings.h"
#include "platform/base/Localization.h"
#include "platform/scene/Runtime.h"
#include "ui/AjustesMenu.h"

void selectLanguage::describe(dusk::TypeBuilder<selectLanguage>& t) {
    t.field("misSet", &selectLanguage::misSet).operation("CambiaLng", &selectLanguage::CambiaLng);
}

void selectLanguage::CambiaLng(const std::string& Cual) {
    dusk::Localization* texts = runtime().localization();
    // A refused language ends here, so nothing is announced or reloaded.
    if (texts == nullptr || !texts->setLanguage(Cual)) return;
    // Announces the language now in force, as reported by the localization.
    GameSettings(runtime()).announce(settings::language, texts->language());
    if (AjustesMenu* menu = misSet.get()) menu->Reload();
}
