/*
 * Poses an object from a controller's state machine, then turns look-at bones on top. Each
 * advancePose steps the playback, samples the current state and any transition source, writes the
 * result to the transforms, applies the look-at and fires clip events. Operations called during
 * that step may ask for Play or setController; while stepping_ is set such requests are stored and
 * carried out at the end. A new controller discards the old playback with its parameter values,
 * and the next advancePose binds again.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/HeadLookAt.h"
#include "platform/base/Log.h"
#include "platform/scene/OperationCall.h"
#include "platform/scene/Runtime.h"

namespace dusk {

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("lookAtBone", &Animator::lookAtBone)
        .field("lookAtLimit", &Animator::lookAtLimit)
        .field("lookAtBodyBone", &Animator::lookAtBodyBone)
        .field("lookAtEyeBones", &Animator::lookAtEyeBones)
        .operation("SetTrigger", &Animator::SetTrigger)
        .operation("ResetTrigger", &Animator::ResetTrigger)
        .operation("Play", &Animator::Play);
}

void Animator::awake() {
    if (controller) setController(controller.asset);
}

void Animator::setController(std::shared_ptr<const AnimatorController> asset) {
    // Replacing playback_ now would destroy the object that advancePose is still using. If several
    // controllers are set in one step, the last one stands.
    if (stepping_) {
        pendingController_ = std::move(asset);
        hasPendingController_ = true;
        return;
    }
    // The file name has to be copied before the next line moves the asset away.
    controller.file = asset != nullptr ? asset->file : std::string();
    controller.asset = std::move(asset);
    playback_ = controller ? std::make_unique<ControllerPlayback>(*controller.asset) : nullptr;
    // The binding follows the channel list of the controller's clip set, so it cannot carry over.
    // A pending Play holds an index into the old controller and is dropped for the same reason.
    bound_ = false;
    hasPendingPlay_ = false;
}

// Shared lookup for the setters and getters. It warns and returns -1 without a controller, for an
// unknown name or for a different type, so SetFloat on an int parameter is refused, not converted.
// Callers must check for -1 before indexing.
int Animator::parameter(std::string_view name, AnimParamType type) const {
    if (!playback_) {
        Log::warning(label() + ": no controller to set '" + std::string(name) + "' on");
        return -1;
    }
    const int index = controller->findParameter(name);
    if (index < 0 || controller->parameters[static_cast<size_t>(index)].type != type) {
        Log::warning(label() + ": " + controller->file + " has no " + animParamTypeName(type) + " parameter '" +
                     std::string(name) + "'");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(const std::string& name) {
    if (const int i = parameter(name, AnimParamType::Trigger); i >= 0) playback_->parameters().set(i, 1.0f);
}

void Animator::ResetTrigger(const std::string& name) {
    if (const int i = parameter(name, AnimParamType::Trigger); i >= 0) playback_->parameters().set(i, 0.0f);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = parameter(name, AnimParamType::Bool); i >= 0) playback_->parameters().set(i, value ? 1.0f : 0.0f);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = parameter(name, AnimParamType::Int); i >= 0) playback_->parameters().set(i, static_cast<float>(value));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = parameter(name, AnimParamType::Float); i >= 0) playback_->parameters().set(i, value);
}

// After the warning, a parameter that cannot be found reads as false here and as 0 in the numeric
// getters.
bool Animator::GetBool(std::string_view name) const {
    const int i = parameter(name, AnimParamType::Bool);
    return i >= 0 && playback_->parameters().value(i) != 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = parameter(name, AnimParamType::Int);
    return i >= 0 ? static_cast<int>(playback_->parameters().value(i)) : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = parameter(name, AnimParamType::Float);
    return i >= 0 ? playback_->parameters().value(i) : 0.0f;
}

// Several calls within one step leave only the last target pending.
void Animator::Play(const std::string& name) {
    AnimTarget target;
    if (!playback_ || !controller->findTarget(name, target)) {
        Log::warning(label() + ": no state '" + name + "' to play" +
                     (playback_ ? " in " + controller->file + " (or more than one has that name)" : ""));
        return;
    }
    if (stepping_) {
        // From a clip event or an enter callback: after this frame's step.
        pendingPlay_ = target;
        hasPendingPlay_ = true;
        return;
    }
    playback_->play(target, *this);
}

// The static empty string gives the returned reference something lasting to point to while no
// state is current.
const std::string& Animator::currentStateName() const {
    static const std::string none;
    if (!playback_ || playback_->current().state < 0) return none;
    return controller->states[static_cast<size_t>(playback_->current().state)].path;
}

bool Animator::isInState(std::string_view name) const {
    if (!playback_ || playback_->current().state < 0) return false;
    const AnimState& s = controller->states[static_cast<size_t>(playback_->current().state)];
    return s.path == name || s.name == name;
}

double Animator::normalizedTime() const { return playback_ ? playback_->normalizedTime() : 0.0; }

bool Animator::isInTransition() const { return playback_ && playback_->inTransition(); }

void Animator::bind() {
    bound_ = true;
    const std::vector<PoseChannel>& channels = controller->clips->channels;
    binding_.bind(transform(), channels, runtime(), label());
    // Every buffer gets the rest pose's size here, because sample copies into them without
    // resizing.
    for (auto* buffer : {&pose_, &from_, &to_, &frozen_}) *buffer = binding_.restPose();
    lookBones_.clear();
    // Turning a bone carries along the bones below it, so the body must come before the head and
    // the head before the eyes.
    bindLookBone(lookAtBodyBone, &LookAtWeights::body);
    bindLookBone(lookAtBone, &LookAtWeights::head);
    for (const std::string& eye : lookAtEyeBones) bindLookBone(eye, &LookAtWeights::eyes);
}

// share selects which look-at weight drives this bone. It is read when the turn is applied, so
// changing weights needs no new binding.
void Animator::bindLookBone(const std::string& path, float LookAtWeights::*share) {
    if (path.empty()) return;
    Transform* bone = transform().find(path);
    if (bone == nullptr) {
        Log::warning(label() + ": no look-at bone '" + path + "'");
        return;
    }
    const PoseChannel wanted{path, ChannelProperty::Rotation, {}, {}};
    const std::vector<PoseChannel>& channels = controller->clips->channels;
    // A bone with a rotation channel is rewritten by the binding each frame. Others need their
    // rest rotation remembered, or each frame's turn would add to the last.
    const bool animated = std::find(channels.begin(), channels.end(), wanted) != channels.end();
    lookBones_.push_back({Ref<Transform>(bone), animated, bone->localRotation(), share});
}

// Begins with the rest pose because a clip writes only its own tracks; otherwise the remaining
// channels would keep whatever the buffer held before. A state without a clip gives the plain rest
// pose.
void Animator::sample(const ControllerPlayback::Clock& clock, glm::vec4* out) const {
    const std::vector<glm::vec4>& rest = binding_.restPose();
    std::copy(rest.begin(), rest.end(), out);
    const AnimState& s = controller->states[static_cast<size_t>(clock.state)];
    if (s.clip != nullptr) s.clip->sample(s.clip->clipTime(clock.time), out);
}

void Animator::advancePose(float dt) {
    if (!playback_) return;
    if (!bound_) bind();
    stepping_ = true;
    // speed scales the state machine's whole clock: a 0.02 s frame at speed 0.5 advances it by
    // 0.01 s.
    playback_->step(dt * speed, *this);
    const ControllerPlayback& p = *playback_;
    if (p.inTransition()) {
        // A negative source state means the transition starts from the frozen pose, so there is no
        // source clip to sample and no source events to fire.
        if (p.source().state >= 0) sample(p.source(), from_.data());
        sample(p.current(), to_.data());
        binding_.blend(p.source().state >= 0 ? from_.data() : frozen_.data(), to_.data(), p.blendWeight(), pose_.data());
    } else {
        sample(p.current(), pose_.data());
    }
    // The write must precede the look-at, which turns bones from their animated rotation and would
    // otherwise be overwritten.
    binding_.write(pose_.data());
    applyLookAt();
    // Events fire after posing, so the operations they call find this frame's transforms in place.
    if (p.inTransition() && p.source().state >= 0) fireEvents(p.source());
    fireEvents(p.current());
    stepping_ = false;
    // The controller swap takes precedence, and setController clears any pending Play along with
    // it.
    if (hasPendingController_) {
        hasPendingController_ = false;
        setController(std::move(pendingController_));
    } else if (hasPendingPlay_) {
        hasPendingPlay_ = false;
        playback_->play(pendingPlay_, *this);
    }
}

void Animator::applyLookAt() {
    // A lookAtLimit of 90 with clamp 0.25 leaves 67.5 degrees.
    const float limit = lookAtLimit * (1.0f - std::clamp(lookAt_.clamp, 0.0f, 1.0f));
    for (const LookBone& look : lookBones_) {
        Transform* bone = look.bone.get();
        if (bone == nullptr) continue;
        // The clips may leave the bone alone; start from its rest every frame.
        if (!look.animated) bone->setLocalRotation(look.rest);
        // The overall weight multiplies the bone's share: 0.8 with a head share of 0.5 gives 0.4.
        turnToward(*bone, lookAtPosition_, lookAt_.weight * (lookAt_.*look.share), limit);
    }
}

void Animator::fireEvents(const ControllerPlayback::Clock& clock) {
    const AnimationClip* clip = controller->states[static_cast<size_t>(clock.state)].clip;
    if (clip == nullptr) return;
    // These are unwrapped times since the state began, which lets visitEvents count loops. In a
    // looping clip of length 1, a step from 0.9 to 1.2 fires an event at 0.1, since its repeat
    // falls at 1.1.
    clip->visitEvents(clock.previous, clock.time,
                      [&](const ClipEvent& e) { call(e.operation, e.argument, clip->name); });
}

void Animator::enterMachine(const AnimMachine& machine) {
    for (const AnimCall& c : machine.onEnter) call(c.operation, c.argument, machine.path);
}

// During a step pose_ still holds the previous frame's blend, without look-at turns, since those
// go straight to the transforms.
void Animator::freezePose() { frozen_ = pose_; }

void Animator::call(std::string_view operation, const EventArg& argument, std::string_view source) {
    if (callOnObject(runtime(), object(), operation, argument) == 0) {
        Log::warning(label() + ": '" + std::string(source) + "' calls '" + std::string(operation) +
                     "' but no component here takes it");
    }
}

} // namespace dusk
