#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk::ui {
class Button;
class Image;
class Text;
}

// One row of the item-hint panel: its button asks for the hint of item
// `numItem`; once that hint has been used the button is off, a tick shows
// and the caption reads "usedItem".
class ItemPuzz : public dusk::Component {
    DUSK_COMPONENT(ItemPuzz)
public:
    static void describe(dusk::TypeBuilder<ItemPuzz>& t);

    void onEnable() override { SetEstado(); }

    void SetEstado();

    bool gastado = false;
    int numItem = 0;

private:
    dusk::Ref<dusk::ui::Button> touch;
    dusk::Ref<dusk::ui::Image> check;
    dusk::Ref<dusk::ui::Text> myFrase;
};
