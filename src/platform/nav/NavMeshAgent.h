#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/nav/NavTypes.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {

class NavAgent;
class NavSystem;
class NavWorld;
class OffMeshLink;

// The off-mesh link an agent stands on, oriented the way it crosses it.
struct NavMeshLinkInfo {
    bool valid = false;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    Ref<OffMeshLink> offMeshLink;
    Ref<SceneObject> owner;  // the link's object; its tag says how to cross it
};

// The navigation agent of an object. It plans on the scene's navigation
// mesh and steers itself; after the updates of each frame it moves the
// object (updatePosition) to baseOffset off the surface it walks, and turns
// it (updateRotation). When the object was moved or turned by anyone else
// the agent takes that up first. Disabling the component stops the agent;
// enabling it again puts it under the object wherever that now stands.
class NavMeshAgent : public Component {
    DUSK_COMPONENT(NavMeshAgent)
public:
    static void describe(TypeBuilder<NavMeshAgent>& t);

    NavMeshAgent();
    ~NavMeshAgent() override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    bool isOnNavMesh() const;
    NavNetwork network() const;
    // Puts the agent on the mesh point nearest to position (either network)
    // and the object with it.
    bool warp(const glm::vec3& position);
    // Onto one network only: the floor below the point or the ceiling above it.
    bool warpOnto(const glm::vec3& position, NavNetwork network);

    // Paths. setDestination is false when no path can be made; a request
    // made while disabled or on a link waits (pathPending) until it can be.
    bool setDestination(const glm::vec3& target);
    glm::vec3 destination() const;
    bool calculatePath(const glm::vec3& target, NavPath& path) const;
    void path(NavPath& out) const;
    bool hasPath() const;
    bool pathPending() const;
    NavPathStatus pathStatus() const;
    float remainingDistance() const;
    glm::vec3 steeringTarget() const;
    void resetPath();

    // Motion. The settings take effect at once.
    float speed() const { return speed_; }
    void setSpeed(float v);
    float acceleration() const { return acceleration_; }
    void setAcceleration(float v);
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float v);
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float v);
    bool autoBraking() const { return autoBraking_; }
    void setAutoBraking(bool on);
    float baseOffset() const { return baseOffset_; }
    void setBaseOffset(float v);
    bool isStopped() const;
    void setStopped(bool stopped);
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);

    // Off-mesh links: with automatic crossing off the agent waits at a link
    // until completeOffMeshLink() puts it at the end.
    bool isOnOffMeshLink() const;
    NavMeshLinkInfo currentOffMeshLinkData() const;
    void completeOffMeshLink();
    bool autoTraverseOffMeshLink() const { return autoTraverse_; }
    void setAutoTraverseOffMeshLink(bool on);

    bool updatePosition() const { return updatePosition_; }
    void setUpdatePosition(bool on) { updatePosition_ = on; }
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool on) { updateRotation_ = on; }

private:
    friend class NavSystem;
    void attach(NavWorld& world);
    void detach();
    void step(float dt);
    void writeBody();

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    float baseOffset_ = 0.0f;
    bool autoTraverse_ = true;
    bool updatePosition_ = true;
    bool updateRotation_ = true;

    NavSystem* system_ = nullptr;
    std::unique_ptr<NavAgent> agent_;
    // The pose this agent last gave the object, to tell when someone else moved it.
    glm::vec3 writtenPosition_{0.0f};
    glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace dusk
