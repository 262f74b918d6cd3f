/*
 * Brings the widgets of a hint row into line with its gastado flag. SetEstado runs whenever the
 * row is enabled; code that sets the flag while the row is already showing has to call it
 * afterwards, or the row keeps its old look.
 */
#include "puzzles/ItemPuzz.h"

#include "platform/base/Localization.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ItemPuzz::describe(dusk::TypeBuilder<ItemPuzz>& t) {
    t.field("gastado", &ItemPuzz::gastado)
        .field("numItem", &ItemPuzz::numItem)
        .field("touch", &ItemPuzz::touch)
        .field("check", &ItemPuzz::check)
        .field("myFrase", &ItemPuzz::myFrase)
        .operation("SetEstado", &ItemPuzz::SetEstado);
}

void ItemPuzz::SetEstado() {
    if (dusk::ui::Button* button = touch.get()) button->interactable = !gastado;
    if (dusk::ui::Image* tick = check.get()) tick->object().setActive(gastado);
    // An unused row keeps the caption it has.
    if (!gastado) return;
    if (dusk::ui::Text* caption = myFrase.get()) {
        const dusk::Localization* texts = runtime().localization();
        // Without localization the key itself is shown.
        caption->setText(texts != nullptr ? texts->translate("usedItem") : "usedItem");
    }
}
