#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Routine.h"

// Flies its object (the main menu's camera) to a station over `tiempo`
// seconds: position blended linearly, rotation spherically.
class LerpCamera : public dusk::Component {
    DUSK_COMPONENT(LerpCamera)
public:
    static void describe(dusk::TypeBuilder<LerpCamera>& t);

    void awake() override { miTrans = &transform(); }

    // A new flight replaces one still under way.
    void SoyLerHacia(dusk::Transform* destino);
    void MoveToPosition(dusk::Transform* newLocalTarget, float time);

    dusk::Ref<dusk::Transform> posMascaras;
    dusk::Ref<dusk::Transform> posSettings;
    dusk::Ref<dusk::Transform> posPartida;
    dusk::Ref<dusk::Transform> miTrans;
    float tiempo = 1.0f;

private:
    dusk::Routine flight(dusk::Ref<dusk::Transform> target, float time);
};
