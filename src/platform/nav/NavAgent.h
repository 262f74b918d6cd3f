#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/nav/NavTypes.h"

class dtPathCorridor;

namespace dusk {

class NavWorld;
struct NavLocation;

// One navigation agent: plans single-agent paths on a NavWorld (across both
// networks) and steers along them itself. update(dt) advances it; the scene
// reads bodyPosition()/rotation() and applies them when movesBody() /
// rotatesBody() are on, and reports a body it moved itself through
// setBodyPosition().
//
// Off-mesh links: on reaching one the agent stands on it (isOnOffMeshLink)
// and reports it (currentLink). With automatic crossing on it walks across
// at its speed; with it off it waits at the start until
// completeOffMeshLink() puts it at the end. Queries plan at once; a request
// made while disabled or on a link stays pending until it can be planned.
class NavAgent {
public:
    explicit NavAgent(NavWorld& world);
    ~NavAgent();
    NavAgent(const NavAgent&) = delete;
    NavAgent& operator=(const NavAgent&) = delete;

    void update(float dt);

    // Placement. warp puts the agent on the mesh point nearest to position on
    // either network; a current path is planned again from there.
    bool warp(const glm::vec3& position);
    // Puts the agent on the given network's surface nearest the point on the
    // side that network lies: the floor under it, the ceiling over it, up to
    // a storey away.
    bool warpOnto(const glm::vec3& position, NavNetwork network);
    // The same for a body standing baseOffset off the mesh (above a floor,
    // below a ceiling): the agent is put under it, on whichever network is nearer.
    bool warpBody(const glm::vec3& body);
    bool isOnNavMesh() const { return placed_; }
    NavNetwork network() const { return network_; }
    glm::vec3 position() const { return position_; }  // on the mesh
    glm::vec3 bodyPosition() const;                    // position + base offset along the network's up
    glm::quat rotation() const { return rotation_; }   // upside down on the ceiling
    void setRotation(const glm::quat& rotation) { rotation_ = rotation; }  // the body was turned by the scene
    void setBodyPosition(const glm::vec3& body);

    // Destination and path. A request for the goal the agent already has
    // plans nothing; a goal moved a little moves the path's end along the
    // mesh; only a goal that really moved is searched for again.
    bool setDestination(const glm::vec3& target);  // false when no path can be made
    glm::vec3 destination() const;                 // the mesh point nearest to the request
    bool calculatePath(const glm::vec3& target, NavPath& path) const;
    void path(NavPath& out) const;                 // corners of the current path, from here
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return pending_; }
    NavPathStatus pathStatus() const { return status_; }
    float remainingDistance() const;
    glm::vec3 steeringTarget() const { return steeringTarget_; }
    void clearPath();

    // Motion.
    float speed() const { return speed_; }
    void setSpeed(float v) { speed_ = v; }
    float acceleration() const { return acceleration_; }
    void setAcceleration(float v) { acceleration_ = v; }
    float angularSpeed() const { return angularSpeed_; }  // degrees per second
    void setAngularSpeed(float v) { angularSpeed_ = v; }
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float v) { stoppingDistance_ = v; }
    bool autoBraking() const { return autoBraking_; }
    void setAutoBraking(bool on) { autoBraking_ = on; }
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped) { stopped_ = stopped; }
    glm::vec3 velocity() const { return velocity_; }
    void setVelocity(const glm::vec3& v) { velocity_ = v; }
    float baseOffset() const { return baseOffset_; }
    void setBaseOffset(float v) { baseOffset_ = v; }

    // Off-mesh links.
    bool isOnOffMeshLink() const { return onLink_; }
    const NavLinkData* currentLink() const { return onLink_ ? &link_ : nullptr; }
    void completeOffMeshLink();
    bool autoTraverseLinks() const { return autoTraverse_; }
    void setAutoTraverseLinks(bool on) { autoTraverse_ = on; }

    // What the scene lets the agent drive.
    bool movesBody() const { return movesBody_; }
    void setMovesBody(bool on) { movesBody_ = on; }
    bool rotatesBody() const { return rotatesBody_; }
    void setRotatesBody(bool on) { rotatesBody_ = on; }

    // A disabled agent stands still and plans nothing; when enabled again it
    // takes up the body's position if the body was moved meanwhile.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

private:
    void place(const NavLocation& location);
    // Places the agent at a found location, at rest, and plans its path again; false when none was found.
    bool warpTo(const NavLocation& location);
    bool replan();
    bool moveEnd();
    void revalidate();
    void steer(float dt);
    void crossLink(float dt);
    void enterLink(std::uint32_t linkPoly);
    void turn(float dt);
    NavLocation here() const;

    NavWorld& world_;
    std::unique_ptr<dtPathCorridor> corridor_;

    bool placed_ = false;
    NavNetwork network_ = NavNetwork::Floor;
    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocity_{0.0f};

    glm::vec3 request_{0.0f};
    glm::vec3 searchedGoal_{0.0f};  // the request the last search planned for
    glm::vec3 destination_{0.0f};
    bool hasPath_ = false;
    bool pending_ = false;
    NavPathStatus status_ = NavPathStatus::Complete;
    glm::vec3 steeringTarget_{0.0f};
    mutable float remaining_ = 0.0f;
    mutable bool remainingKnown_ = true;

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    bool stopped_ = false;
    float baseOffset_ = 0.0f;

    bool onLink_ = false;
    NavLinkData link_;
    bool autoTraverse_ = true;
    bool movesBody_ = true;
    bool rotatesBody_ = true;
    bool enabled_ = true;
    bool bodyMoved_ = false;
    glm::vec3 body_{0.0f};
    std::uint32_t generation_ = 0;

    mutable std::vector<std::uint32_t> scratchPolys_;
    mutable NavPath scratchPath_;  // remainingDistance's corners, kept to spare allocations
};

} // namespace dusk
