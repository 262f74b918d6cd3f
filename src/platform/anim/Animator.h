#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/AnimAsset.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ControllerPlayback.h"
#include "platform/anim/PoseBinding.h"
#include "platform/anim/PosedComponent.h"
#include "platform/scene/ComponentRegistry.h"

namespace dusk {

// Plays an animation controller on this object and its children: the state
// machine runs on the parameters game code sets, clips pose the named child
// transforms, clip events and sub-state machine enter callbacks call named
// operations on this object's components, and a body, a head and eye bones
// can be turned toward a point after the clips have posed them.
class Animator final : public PosedComponent, private ControllerPlayback::Listener {
    DUSK_COMPONENT(Animator)
public:
    static void describe(TypeBuilder<Animator>& t);

    Animator() : PosedComponent(kAnimators) {}

    void awake() override;

    // Takes effect at once, or after the frame's step when called from a clip
    // event or an enter callback.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controllerAsset() const { return controller.get(); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    // Jumps to a state by full path or by a name only one state carries; a
    // machine's name enters it (its enter callbacks run, its entry chooses).
    void Play(const std::string& name);

    // The current state's full path ("" before the first frame).
    const std::string& currentStateName() const;
    // By full path or by the state's own name.
    bool isInState(std::string_view name) const;
    // Loops so far plus the fraction of the current one; past 1 after a once clip ends.
    double normalizedTime() const;
    bool isInTransition() const;

    // How far each bone turns toward the look-at point, as fractions of the
    // overall weight; clamp holds back that fraction of the limit (0 keeps
    // the whole `lookAtLimit`, 1 lets nothing turn).
    struct LookAtWeights {
        float weight = 0.0f;
        float body = 0.0f;
        float head = 1.0f;
        float eyes = 0.0f;
        float clamp = 0.0f;
    };
    void setLookAtPosition(const glm::vec3& point) { lookAtPosition_ = point; }
    void setLookAtWeight(float weight) { lookAt_.weight = weight; }
    void setLookAtWeights(const LookAtWeights& weights) { lookAt_ = weights; }

    void advancePose(float dt) override;

    // Authored.
    AnimAsset<AnimatorController> controller;
    float speed = 1.0f;
    std::string lookAtBone;     // path of the head bone below this object
    float lookAtLimit = 90.0f;  // degrees a bone may turn from its animated facing
    std::string lookAtBodyBone;               // the chest, turned first
    std::vector<std::string> lookAtEyeBones;  // turned last

private:
    void enterMachine(const AnimMachine& machine) override;
    void freezePose() override;
    int parameter(std::string_view name, AnimParamType type) const;
    void bind();
    void sample(const ControllerPlayback::Clock& clock, glm::vec4* out) const;
    void fireEvents(const ControllerPlayback::Clock& clock);
    void call(std::string_view operation, const EventArg& argument, std::string_view source);
    // A bone the look-at turns: clips that leave it alone leave it at rest.
    struct LookBone {
        Ref<Transform> bone;
        bool animated = false;
        glm::quat rest{1.0f, 0.0f, 0.0f, 0.0f};
        float LookAtWeights::*share = nullptr;
    };
    void bindLookBone(const std::string& path, float LookAtWeights::*share);
    void applyLookAt();

    std::unique_ptr<ControllerPlayback> playback_;
    PoseBinding binding_;
    bool bound_ = false;
    bool stepping_ = false;
    bool hasPendingPlay_ = false;
    AnimTarget pendingPlay_;
    bool hasPendingController_ = false;
    std::shared_ptr<const AnimatorController> pendingController_;
    std::vector<glm::vec4> pose_, from_, to_, frozen_;
    std::vector<LookBone> lookBones_;  // body, head, eyes: in turning order
    glm::vec3 lookAtPosition_{0.0f};
    LookAtWeights lookAt_;
};

} // namespace dusk
