#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class StateController;

// Watches the creature's body renderer: once no camera has seen it for
// 20 seconds while it patrols on the easiest level, the creature is sent
// to the player (there it never sees them). The renderer reports its
// visibility through OnBecameVisible / OnBecameInvisible.
class VisibleLord : public dusk::Component {
    DUSK_COMPONENT(VisibleLord)
public:
    static constexpr float kUnseenWatch = 20.0f;

    static void describe(dusk::TypeBuilder<VisibleLord>& t);

    void awake() override;
    void OnBecameVisible();
    void OnBecameInvisible();

    bool buscoPlayer = false;
    // The creature's controller; found above this object when not named.
    dusk::Ref<StateController> controller;

private:
    dusk::Routine LongTimeNosee();
};
