#pragma once

#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

// Moves this object from where it starts to a destination, in a set time
// or at a set speed; a destination that moves is followed.
class MoveFromAtoB : public dusk::Component {
    DUSK_COMPONENT(MoveFromAtoB)
public:
    static void describe(dusk::TypeBuilder<MoveFromAtoB>& t);

    void start() override;
    void update() override;

    // Authored.
    dusk::Ref<dusk::Transform> TransformDestino;
    bool UsarTiempo = false;
    float Tiempo = 1.0f;
    float Velocidad = 1.0f;
    float rateTiempo = 0.0f;
    float rateVelocity = 0.0f;

    float rate = 0.0f;
    float t = 0.0f;
    glm::vec3 startPos{0.0f};
};
