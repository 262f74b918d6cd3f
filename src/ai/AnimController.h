#pragma once

#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class StateController;

namespace dusk {
class Animator;
}

// Drives the creature's animation state machine: the pose, walk and run
// triggers with the matching agent speed, the floor and crouch flags, the
// jumps between floor and ceiling, and the clip events that start the link
// traversal and play the footsteps.
class AnimController : public dusk::Component {
    DUSK_COMPONENT(AnimController)
public:
    static void describe(dusk::TypeBuilder<AnimController>& t);

    void awake() override;

    void Parado();
    void Andar();
    void Correr();
    void SetCrouched(bool issit);
    void SuboaTecho();
    void CambioSuelo();
    void NewTrigger(const std::string& newTrigg);
    void ResetAllTriggersExcept(const std::string& trigger);
    // Clip events.
    void AnimaPasos();
    void FromAnimaJump();

    dusk::Ref<dusk::Animator> animator;
    // Authored: the creature's controller (this object's when not named),
    // every trigger the pose and walk operations clear, and the footstep sound.
    dusk::Ref<StateController> miStCtrl;
    std::vector<std::string> acciones;
    bool useAnimas = true;
    std::string patrol;

private:
    void trigger(const std::string& name);
    void setAgentSpeed(bool running);
};
