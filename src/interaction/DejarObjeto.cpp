/*
 * Sets a spot up as a trigger on its own layer and decides whether a held object belongs there.
 * Both sides go through generateMatchStringFromObject, so two names are compared by stem and must
 * then be equal, case included.
 */
#include "interaction/DejarObjeto.h"

#include "interaction/InteractionLayers.h"
#include "interaction/ObjectTypeLookup.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void DejarObjeto::describe(dusk::TypeBuilder<DejarObjeto>& t) {
    t.field("myPickupObject", &DejarObjeto::myPickupObject)
        .field("interactionDistance", &DejarObjeto::interactionDistance)
        .field("objectNameToMatch", &DejarObjeto::objectNameToMatch);
}

void DejarObjeto::awake() {
    if (dusk::Collider* collider = getComponent<dusk::Collider>(); collider != nullptr && !collider->isTrigger) {
        collider->isTrigger = true;
        // Runs after the flag is changed, so the shape is refreshed with the trigger setting in
        // place.
        collider->refreshShape();
    }
    moveToNamedLayer(object(), "PutBackObjects");
    // A linked pickup overrides the authored objectNameToMatch; without one the authored text
    // stands.
    if (myPickupObject) assignMatchingForObject(*myPickupObject);
}

bool DejarObjeto::putBackMatchesObject(const dusk::SceneObject& go) const {
    return objectNameToMatch == generateMatchStringFromObject(go);
}

void DejarObjeto::assignMatchingForObject(const dusk::SceneObject& go) {
    objectNameToMatch = generateMatchStringFromObject(go);
}

std::string DejarObjeto::generateMatchStringFromObject(const dusk::SceneObject& go) {
    const std::string& name = go.name();
    const auto& stops = ObjectTypeLookup::PickupNameDelimiter;
    // With no delimiter the search gives npos and substr keeps the whole name, so "Key" stays
    // "Key".
    return name.substr(0, name.find_first_of(std::string_view(stops.data(), stops.size())));
}

} // namespace veldrift
