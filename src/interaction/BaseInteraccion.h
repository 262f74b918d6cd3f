#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace veldrift {

class InteractionManagerScript;

// The base of every object the reticle can find: its interaction type, its
// reach and the text shown under the reticle. Highlighting has no visual
// effect; it only marks the object as discovered.
class BaseInteraccion : public dusk::Component {
    DUSK_COMPONENT(BaseInteraccion)
public:
    enum eInteractionType : std::int32_t {
        NULL_TYPE = 0,
        PUT_BACK = 1,
        STATIC = 2,
        PICKUP = 3,
        ACTIVATE = 4,
        INVENTORY = 5,
        DOCK = 6,
        DROP = 7,
    };

    // The authored fields every interactable shares.
    template <class T>
    static void describeBase(dusk::TypeBuilder<T>& t) {
        t.field("interactionDistance", &BaseInteraccion::interactionDistance)
            .field("hasBeenDiscovered", &BaseInteraccion::hasBeenDiscovered)
            .field("interactionString", &BaseInteraccion::interactionString)
            .field("updateFrase", &BaseInteraccion::updateFrase)
            .operation("setInteractionString", &BaseInteraccion::setInteractionString);
    }

    void start() override;

    // Whether the interact action may use this object while something is held.
    virtual bool interactionsAllowedWhenHoldingObject() const = 0;
    virtual void interact() {}
    virtual void discoverObject() { hasBeenDiscovered = true; }

    void highlightObject();
    void unHighlightObject() {}
    eInteractionType getInteractionType() const { return interactionType; }
    float getInteractionDistance() const { return interactionDistance; }
    // Shows the translation of a term, unless this object's texts are fixed.
    void setInteractionString(const std::string& updatedString);

    // The term's text in the current language (the term itself without texts).
    std::string translate(std::string_view term) const;

    eInteractionType interactionType = STATIC;
    // The live interaction manager, found when the object starts.
    dusk::Ref<InteractionManagerScript> interactionManager;
    float interactionDistance = 2.0f;
    bool hasBeenDiscovered = false;
    std::string interactionString = "Zero";
    bool updateFrase = true;
};

} // namespace veldrift

template <>
struct dusk::EnumTraits<veldrift::BaseInteraccion::eInteractionType> {
    static constexpr std::array<std::string_view, 8> names{"NULL_TYPE", "PUT_BACK", "STATIC", "PICKUP",
                                                           "ACTIVATE",  "INVENTORY", "DOCK",  "DROP"};
};
