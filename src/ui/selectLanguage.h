#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class AjustesMenu;

// A language button: switches every text to the language it names (the
// labels look their terms up again at once); with `misSet` set, the menu
// scene is also loaded again.
class selectLanguage : public dusk::Component {
    DUSK_COMPONENT(selectLanguage)
public:
    static void describe(dusk::TypeBuilder<selectLanguage>& t);

    void CambiaLng(const std::string& Cual);

    dusk::Ref<AjustesMenu> misSet;
};
