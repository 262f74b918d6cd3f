/*
 * Prepares an interactable at start by translating its text and finding the interaction manager,
 * and later takes new texts and marks discovery. updateFrase governs both ways the text is
 * translated into interactionString.
 */
#include "interaction/BaseInteraccion.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace veldrift {

void BaseInteraccion::start() {
    if (updateFrase) interactionString = translate(interactionString);
    interactionManager = dusk::Ref<InteractionManagerScript>(InteractionManagerScript::Instance());
    // A missing manager is only logged; the object stays in play with an empty reference.
    if (!interactionManager) {
        dusk::Log::error("OrvBaseInteraccion:: Object '" + object().name() + "' cannot find the interaction manager.");
    }
}

void BaseInteraccion::highlightObject() {
    // The flag keeps discoverObject(), which a subclass may override, from running again once it
    // is set.
    if (!hasBeenDiscovered) discoverObject();
}

void BaseInteraccion::setInteractionString(const std::string& updatedString) {
    if (updateFrase) interactionString = translate(updatedString);
}

std::string BaseInteraccion::translate(std::string_view term) const {
    const dusk::Localization* texts = runtime().localization();
    return texts != nullptr ? texts->translate(term) : std::string(term);
}

} // namespace veldrift
