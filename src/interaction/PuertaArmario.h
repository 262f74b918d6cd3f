#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace dusk {
class Transform;
}

// A wardrobe door: turns about the vertical to its open or closed yaw in
// one second. While it turns it leaves the furniture layer, so a throw
// through it is not refused.
class PuertaArmario : public dusk::Component {
    DUSK_COMPONENT(PuertaArmario)
public:
    static constexpr int kTurningLayer = 0;
    static constexpr int kRestingLayer = 16;
    static constexpr float kTurnSeconds = 1.0f;

    static void describe(dusk::TypeBuilder<PuertaArmario>& t);

    void awake() override;
    void start() override;

    void Abrir();
    void Close();

    dusk::Ref<dusk::Transform> door;
    float endRotation = 90.0f;
    float startRotation = 0.0f;
    bool busy = false;
    bool useinternal = true;

private:
    dusk::Routine onTouch(float angle, float duration);
};
