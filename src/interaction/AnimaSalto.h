#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace dusk {
class AnimationPlayer;
class Transform;
}

namespace veldrift {
class CamController;
}

// The camera's scripted moves: the jumps through the kitchen and cellar
// windows (the player is put on the far side at once while the camera
// glides to the start of a canned jump clip and plays it) and the wake-up
// in the cellar at the start of every day after the first.
class AnimaSalto : public dusk::Component {
    DUSK_COMPONENT(AnimaSalto)
public:
    static constexpr float kGlideDelay = 0.1f;

    static void describe(dusk::TypeBuilder<AnimaSalto>& t);

    void start() override;

    void Cocina1();
    void Cocina2();
    void Sotano();
    // The end of a jump clip: play is handed back.
    void EndAnima();
    void AnimSotano();
    // The end of the wake-up clip: the day begins.
    void FinSotano();
    // The kill cuts every move short.
    void TerminaTodo();

    dusk::Ref<veldrift::CamController> mCam;
    dusk::Ref<dusk::AnimationPlayer> mAnim;
    std::string mcocina;
    std::string despierta;
    dusk::Ref<dusk::Transform> posIniCocina;
    dusk::Ref<dusk::Transform> posEndCocina;
    dusk::Ref<dusk::Transform> posIniCocina2;
    dusk::Ref<dusk::Transform> posEndCocina2;
    dusk::Ref<dusk::Transform> pIniSotano;
    dusk::Ref<dusk::Transform> pEndSotano;
    float elapsedTime = 0.0f;
    float waitTime = 1.0f;

private:
    // The common start of a jump: the player lands at `landing`, the
    // camera glides to `cameraStart` and plays `clip`.
    void jump(const dusk::Ref<dusk::Transform>& landing, const dusk::Ref<dusk::Transform>& cameraStart,
              const char* clip, const char* window);
    dusk::Routine TeleportAnim(dusk::Ref<dusk::Transform> gotoPosition, std::string manim);
    void setCanLook(bool on);
};
