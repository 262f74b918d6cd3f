#pragma once

#include <string>
#include <vector>

#include "platform/render/MaterialName.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class JumpScare;
class StateController;

namespace veldrift {
class ControlPlayer;
}

namespace dusk {
class Animator;
}

// Drives the creature's animation state machine: the pose, walk and run
// triggers with the matching agent speed, the floor and crouch flags, the
// jumps between floor and ceiling, the attack, the skin chosen in the menu,
// and the clip events that start the link traversal, play the footsteps and
// the tongue, and drive the kill.
class AnimController : public dusk::Component {
    DUSK_COMPONENT(AnimController)
public:
    static void describe(dusk::TypeBuilder<AnimController>& t);

    static constexpr int kSkinCount = 4;

    void awake() override;
    void start() override;

    void Parado();
    void Andar();
    void Correr();
    void SetCrouched(bool issit);
    void SuboaTecho();
    void CambioSuelo();
    void JumpSCare();
    void NewTrigger(const std::string& newTrigg);
    void ResetAllTriggersExcept(const std::string& trigger);
    // Clip events.
    void AnimaPasos();
    void LenguaSound();
    void FromAnimaJump();
    void SueltaCam();
    void MeteNegro();
    void Aterriza();

    dusk::Ref<dusk::Animator> animator;
    // Authored: the creature's controller and its jump scare (this object's
    // when not named), every trigger the pose and walk operations clear, and
    // the footstep, scare, tongue and jump sounds (the jump's is not played).
    dusk::Ref<StateController> miStCtrl;
    dusk::Ref<JumpScare> mJump;
    std::vector<std::string> acciones;
    bool useAnimas = true;
    std::string patrol;
    std::string jumpScare;
    std::string lengua;
    std::string salto;
    // The skin in use 0..3, from the stored setting. The body pieces wearing
    // `comMat` are dressed in the skin's material when the scene starts.
    int skin = 0;
    dusk::MaterialName comMat;
    dusk::MaterialName m_MainTexture;
    dusk::MaterialName m_Pantera;
    dusk::MaterialName matDemon;
    dusk::MaterialName matCayman;
    // The player's movement controller, found when the scene starts.
    dusk::Ref<veldrift::ControlPlayer> dizCtrlPlay;

private:
    void trigger(const std::string& name);
    void setAgentSpeed(bool running);
    void dressSkin();
};
