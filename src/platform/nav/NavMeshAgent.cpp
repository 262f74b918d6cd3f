/*
 * Couples a scene object to the agent that steers it. The settings live in the component's fields
 * and are copied when attach creates the agent; from then on the setters write to both. An active
 * step takes up a pose changed from outside, advances the agent and writes its pose back,
 * remembering what it wrote so that the next step can tell outside changes from its own. Without
 * an agent, queries give neutral answers and path requests fail.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/base/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/scene/Runtime.h"

namespace dusk {

namespace {
// Moves and turns smaller than these are rounding in the transform, not
// someone else moving the object.
constexpr float kMovedDistance = 1e-4f;
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// limit stands for a turn of roughly 0.05 degrees.
constexpr float kTurnedDot = 1.0f - 1e-7f;

// q and -q are the same rotation and have a dot product of -1; without the absolute value that
// pair would count as a turn.
bool turned(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) < kTurnedDot; }
} // namespace

void NavMeshAgent::describe(TypeBuilder<NavMeshAgent>& t) {
    t.field("speed", &NavMeshAgent::speed_)
        .field("angularSpeed", &NavMeshAgent::angularSpeed_)
        .field("acceleration", &NavMeshAgent::acceleration_)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
        .field("autoBraking", &NavMeshAgent::autoBraking_)
        .field("baseOffset", &NavMeshAgent::baseOffset_)
        .field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverse_)
        .field("updatePosition", &NavMeshAgent::updatePosition_)
        .field("updateRotation", &NavMeshAgent::updateRotation_);
}

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::awake() {
    if (NavSystem* system = runtime().service<NavSystem>())
        system->add(*this);
    else
        Log::warning("NavMeshAgent on " + transform().path() + ": no navigation system is running");
}

void NavMeshAgent::onEnable() {
    // Without an agent there is nothing to switch on; attach reads the component's enabled state
    // itself.
    if (!agent_) return;
    const glm::vec3 body = transform().position();
    // step does nothing while the component is disabled, so a move made in that time is taken up
    // here. A turn is left to the next step, which still compares against the old
    // writtenRotation_.
    if (glm::distance(body, writtenPosition_) > kMovedDistance) agent_->setBodyPosition(body);
    agent_->setEnabled(true);
    // Keeps the next step from taking the same move for a new one.
    writtenPosition_ = body;
}

void NavMeshAgent::onDisable() {
    if (agent_) agent_->setEnabled(false);
}

void NavMeshAgent::onDestroy() {
    if (system_) system_->remove(*this);
}

// Builds the agent from the stored settings, so values set before this point take effect here. A
// second call leaves the existing agent and its path alone.
void NavMeshAgent::attach(NavWorld& world) {
    if (agent_) return;
    agent_ = std::make_unique<NavAgent>(world);
    agent_->setSpeed(speed_);
    agent_->setAngularSpeed(angularSpeed_);
    agent_->setAcceleration(acceleration_);
    agent_->setStoppingDistance(stoppingDistance_);
    agent_->setAutoBraking(autoBraking_);
    agent_->setBaseOffset(baseOffset_);
    agent_->setAutoTraverseLinks(autoTraverse_);
    const Transform& t = transform();
    agent_->setRotation(t.rotation());
    // A failed placement only warns: the agent is kept, and a later warp can still be tried on it.
    if (!agent_->warpBody(t.position()))
        Log::warning("NavMeshAgent on " + t.path() + ": too far from the navigation mesh to stand on it");
    // A disabled component gets an agent too, switched off, so that onEnable only has to turn it
    // on.
    if (!isActiveAndEnabled()) agent_->setEnabled(false);
    // Starting from the object's own pose keeps the first step from seeing an outside move that
    // never happened.
    writtenPosition_ = t.position();
    writtenRotation_ = t.rotation();
}

// The path, velocity and stopped state go with the agent; the settings stay in the fields for
// another attach.
void NavMeshAgent::detach() { agent_.reset(); }

void NavMeshAgent::step(float dt) {
    if (!agent_ || !isActiveAndEnabled()) return;
    const Transform& t = transform();
    // Outside changes must be read before update, or writeBody would overwrite them. An object
    // written at x = 2.0 and found at 2.5 is 0.5 away and moves the agent; one found at 2.00005 is
    // within the tolerance and is set back to the agent's pose. With updatePosition_ off, the
    // object's position is not fed to the agent here.
    if (updatePosition_ && glm::distance(t.position(), writtenPosition_) > kMovedDistance)
        agent_->setBodyPosition(t.position());
    if (updateRotation_ && turned(t.rotation(), writtenRotation_)) agent_->setRotation(t.rotation());
    agent_->update(dt);
    writeBody();
}

void NavMeshAgent::writeBody() {
    Transform& t = transform();
    if (updatePosition_) {
        t.setPosition(agent_->bodyPosition());
        // Read back from the transform instead of copied from the agent, so that rounding on the
        // way through it is not mistaken for an outside move.
        writtenPosition_ = t.position();
    }
    if (updateRotation_) {
        t.setRotation(agent_->rotation());
        writtenRotation_ = t.rotation();
    }
}

bool NavMeshAgent::isOnNavMesh() const { return agent_ && agent_->isOnNavMesh(); }
NavNetwork NavMeshAgent::network() const { return agent_ ? agent_->network() : NavNetwork::Floor; }

bool NavMeshAgent::warp(const glm::vec3& position) {
    // A refused warp returns before writeBody and leaves the object where it is. On success the
    // object follows at once, without waiting for a step, but only in the parts that
    // updatePosition_ and updateRotation_ allow.
    if (!agent_ || !agent_->warp(position)) return false;
    writeBody();
    return true;
}

bool NavMeshAgent::warpOnto(const glm::vec3& position, NavNetwork network) {
    if (!agent_ || !agent_->warpOnto(position, network)) return false;
    writeBody();
    return true;
}

bool NavMeshAgent::setDestination(const glm::vec3& target) { return agent_ && agent_->setDestination(target); }
glm::vec3 NavMeshAgent::destination() const { return agent_ ? agent_->destination() : transform().position(); }

bool NavMeshAgent::calculatePath(const glm::vec3& target, NavPath& path) const {
    if (agent_) return agent_->calculatePath(target, path);
    // Emptied so that the caller cannot go on using an older result.
    path = NavPath{};
    return false;
}

void NavMeshAgent::path(NavPath& out) const {
    if (agent_)
        agent_->path(out);
    else
        out = NavPath{};
}

bool NavMeshAgent::hasPath() const { return agent_ && agent_->hasPath(); }
bool NavMeshAgent::pathPending() const { return agent_ && agent_->pathPending(); }
NavPathStatus NavMeshAgent::pathStatus() const { return agent_ ? agent_->pathStatus() : NavPathStatus::Invalid; }
// Zero is also the answer without an agent, so it does not prove arrival by itself.
float NavMeshAgent::remainingDistance() const { return agent_ ? agent_->remainingDistance() : 0.0f; }
glm::vec3 NavMeshAgent::steeringTarget() const {
    return agent_ ? agent_->steeringTarget() : transform().position();
}

void NavMeshAgent::resetPath() {
    if (agent_) agent_->clearPath();
}

void NavMeshAgent::setSpeed(float v) {
    speed_ = v;
    if (agent_) agent_->setSpeed(v);
}

void NavMeshAgent::setAcceleration(float v) {
    acceleration_ = v;
    if (agent_) agent_->setAcceleration(v);
}

void NavMeshAgent::setAngularSpeed(float v) {
    angularSpeed_ = v;
    if (agent_) agent_->setAngularSpeed(v);
}

void NavMeshAgent::setStoppingDistance(float v) {
    stoppingDistance_ = v;
    if (agent_) agent_->setStoppingDistance(v);
}

void NavMeshAgent::setAutoBraking(bool on) {
    autoBraking_ = on;
    if (agent_) agent_->setAutoBraking(on);
}

void NavMeshAgent::setBaseOffset(float v) {
    baseOffset_ = v;
    if (agent_) agent_->setBaseOffset(v);
}

void NavMeshAgent::setAutoTraverseOffMeshLink(bool on) {
    autoTraverse_ = on;
    if (agent_) agent_->setAutoTraverseLinks(on);
}

bool NavMeshAgent::isStopped() const { return agent_ && agent_->isStopped(); }
// Unlike the settings, this has no field behind it: a call made before attach is lost.
void NavMeshAgent::setStopped(bool stopped) {
    if (agent_) agent_->setStopped(stopped);
}

glm::vec3 NavMeshAgent::velocity() const { return agent_ ? agent_->velocity() : glm::vec3(0.0f); }
void NavMeshAgent::setVelocity(const glm::vec3& v) {
    if (agent_) agent_->setVelocity(v);
}

bool NavMeshAgent::isOnOffMeshLink() const { return agent_ && agent_->isOnOffMeshLink(); }

NavMeshLinkInfo NavMeshAgent::currentOffMeshLinkData() const {
    NavMeshLinkInfo info;
    const NavLinkData* link = agent_ ? agent_->currentLink() : nullptr;
    if (!link) return info;
    info.valid = true;
    info.startPos = link->start;
    info.endPos = link->end;
    // The positions come from the agent's link, so the result stays valid when no component is
    // found for the id; offMeshLink and owner are then left unset.
    if (OffMeshLink* component = system_ ? system_->linkComponent(link->id) : nullptr) {
        info.offMeshLink = component;
        info.owner = &component->object();
    }
    return info;
}

void NavMeshAgent::completeOffMeshLink() {
    if (agent_) agent_->completeOffMeshLink();
}

} // namespace dusk
