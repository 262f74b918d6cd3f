#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class Animator;
class SceneObject;
}

// A two-door cabinet driven by its animation state machine: its handles ask
// it to open or close, and its animations say when it has.
class MuebleActivar : public dusk::Component {
    DUSK_COMPONENT(MuebleActivar)
public:
    static void describe(dusk::TypeBuilder<MuebleActivar>& t);

    void awake() override;

    void openCabinet();
    void closeCabinet();
    // Called by the cabinet's animations when they finish.
    void setCabinetOpen() { cabinetOpen = true; }
    void setCabinetClosed() { cabinetOpen = false; }
    bool isCabinetOpen() const { return cabinetOpen; }

    bool cabinetOpen = false;
    dusk::Ref<dusk::SceneObject> puertaIzquirda;
    dusk::Ref<dusk::SceneObject> puertaDerecha;
    dusk::Ref<dusk::Animator> miAnim;
    std::string cerrar;
    std::string abrir;

private:
    // Both handles' prompts, right handle first.
    void setPrompts(const std::string& term);
    void drive(const char* trigger, const char* reset);
};
