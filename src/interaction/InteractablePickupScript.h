#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "interaction/BaseInteraccion.h"
#include "interaction/EventModes.h"
#include "interaction/TranslatedTerm.h"
#include "platform/audio/KnownSound.h"
#include "platform/scene/GenericEvent.h"

namespace dusk {
class Rigidbody;
}

namespace veldrift {

// An object the player can take into the hand, toss and put back on its
// spot, with pickup, put-back and impact sounds and events. Its first child
// may carry the particle marker that shows the object can be found.
class InteractablePickupScript : public BaseInteraccion {
    DUSK_COMPONENT_OF(InteractablePickupScript, BaseInteraccion)
public:
    enum eRotationType : std::int32_t { FREE = 0, HORIZONTAL = 1, VERTICAL = 2, NONE = 3 };

    // The layer of the surfaces a landing object makes a noise on.
    static constexpr int kNoisyLayer = 18;

    static void describe(dusk::TypeBuilder<InteractablePickupScript>& t) { describePickup(t); }
    template <class T>
    static void describePickup(dusk::TypeBuilder<T>& t);

    void awake() override;
    void update() override;
    void onCollisionEnter(const dusk::Collision& collision) override;

    bool interactionsAllowedWhenHoldingObject() const override { return true; }

    // Into the hand, or out of it (on its put-back spot when putback is set).
    virtual void doPickupPutdown(bool putback);
    // Every toss ends here: drop event, marker back on, gravity on.
    void drop();
    bool isCurrentlyPickedUp() const;
    // A put-back spot shaped like this object, where it stands now.
    void generatePutBackPlace();
    // The put-back prompt in the current language.
    const std::string& PutBackString() const { return putBackText_.of(runtime(), putBackString); }

    dusk::Rigidbody* rigidbody() const;

    std::string putBackString = "<DEFAULT PUT BACK STRING>";
    bool autoGeneratePutBackObject = false;
    glm::vec3 pickupRotationOffset{0.0f};
    glm::vec3 pickupPositionOffset{0.0f};
    float tossStrength = 1.0f;
    float tossOffsetUp = 0.1f;
    float tossOffsetForward = 0.1f;
    eRotationType rotationLockType = FREE;
    bool esKinematic = false;
    bool enableSounds = true;
    std::string pickupSounds;
    std::string putBackSounds;
    std::string impactSounds;
    float impactSoundCountdown = 1.0f;
    bool playImpactSounds = false;
    bool beingPutBack = false;
    bool pickedUp = false;
    dusk::GenericEvent OnPickupEvent;
    eRepeatMode pickupRepeatMode = ONETIME;
    bool pickupEventFiredOnce = false;
    dusk::GenericEvent OnPutBackEvent;
    eRepeatMode putbackRepeatMode = ONETIME;
    bool putbackEventFiredOnce = false;
    dusk::GenericEvent OnDropEvent;
    eRepeatMode dropRepeatMode = REPEAT;

private:
    TranslatedTerm putBackText_;

    void stopMarker();
    void playMarker();
};

template <class T>
void InteractablePickupScript::describePickup(dusk::TypeBuilder<T>& t) {
    using P = InteractablePickupScript;
    describeBase(t);
    t.field("putBackString", &P::putBackString)
        .field("autoGeneratePutBackObject", &P::autoGeneratePutBackObject)
        .field("pickupRotationOffset", &P::pickupRotationOffset)
        .field("pickupPositionOffset", &P::pickupPositionOffset)
        .field("tossStrength", &P::tossStrength)
        .field("tossOffsetUp", &P::tossOffsetUp)
        .field("tossOffsetForward", &P::tossOffsetForward)
        .field("rotationLockType", &P::rotationLockType)
        .field("esKinematic", &P::esKinematic)
        .field("enableSounds", &P::enableSounds)
        .field("pickupSounds", &P::pickupSounds, dusk::knownSound)
        .field("putBackSounds", &P::putBackSounds, dusk::knownSound)
        .field("impactSounds", &P::impactSounds, dusk::knownSound)
        .field("impactSoundCountdown", &P::impactSoundCountdown)
        .field("OnPickupEvent", &P::OnPickupEvent)
        .field("pickupRepeatMode", &P::pickupRepeatMode)
        .field("OnPutBackEvent", &P::OnPutBackEvent)
        .field("putbackRepeatMode", &P::putbackRepeatMode)
        .field("OnDropEvent", &P::OnDropEvent)
        .field("dropRepeatMode", &P::dropRepeatMode)
        .operation("generatePutBackPlace", &P::generatePutBackPlace);
}

} // namespace veldrift

template <>
struct dusk::EnumTraits<veldrift::InteractablePickupScript::eRotationType> {
    static constexpr std::array<std::string_view, 4> names{"FREE", "HORIZONTAL", "VERTICAL", "NONE"};
};
