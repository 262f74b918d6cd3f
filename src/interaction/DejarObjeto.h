#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace veldrift {

// A put-back spot: where one particular pickup belongs. A held object fits
// when its name stem (the name up to its first blank or opening
// parenthesis) is the spot's, so "Key (2)" fits a spot made for "Key".
class DejarObjeto : public dusk::Component {
    DUSK_COMPONENT(DejarObjeto)
public:
    static void describe(dusk::TypeBuilder<DejarObjeto>& t);

    void awake() override;

    bool putBackMatchesObject(const dusk::SceneObject& go) const;
    void assignMatchingForObject(const dusk::SceneObject& go);
    static std::string generateMatchStringFromObject(const dusk::SceneObject& go);
    void setInteractionDistance(float distance) { interactionDistance = distance; }
    float getInteractionDistance() const { return interactionDistance; }

    dusk::Ref<dusk::SceneObject> myPickupObject;
    float interactionDistance = 2.0f;
    std::string objectNameToMatch;
};

} // namespace veldrift
