#pragma once

#include <string>

#include "interaction/VelInteraccionActivar.h"

// A cabinet handle: using it opens the cabinet two levels up, or closes it
// when open, with its sound at the handle.
class InteraccionMueble : public veldrift::VelInteraccionActivar {
    DUSK_COMPONENT_OF(InteraccionMueble, veldrift::VelInteraccionActivar)
public:
    static void describe(dusk::TypeBuilder<InteraccionMueble>& t);

    void awake() override;

    void actuateDoors();

    std::string abrirArmario;
    std::string cabinetClose;
    dusk::Ref<dusk::SceneObject> cabinet;
};
