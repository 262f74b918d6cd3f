/*
 * Walks one agent over the navigation mesh, keeping its place and its remaining path in a Detour
 * path corridor. A new destination is served at once by sliding the path's end or searching again,
 * or stays pending until update can plan it. Each update reacts to a changed mesh, plans a pending
 * goal, steers or crosses a link, and finally turns the body. The corridor works in mesh
 * coordinates while position_, destination_ and the link ends are world points, so results are
 * converted through NavSpace. Changes to place or path clear remainingKnown_.
 */
#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "platform/base/MathUtil.h"
#include "platform/nav/NavWorld.h"

namespace dusk {

namespace {

// How far steer looks ahead: braking starts only once the stopping point is among these corners.
constexpr int kCorners = 4;
// Close enough to a link's start to step onto it.
constexpr float kLinkReach = 0.05f;
// Closer than this to the stopping point counts as arrived.
constexpr float kArriveSlack = 1e-3f;
// A body reported further than this from the agent is a teleport, not a step.
constexpr float kBodyFollowRange = 1.0f;
// Goals this close are the same goal.
constexpr float kSameGoal = 1e-3f;
// A goal moved further than this from where the last search aimed is searched
// for again, so the corridor stays close to the shortest way.
constexpr float kMoveEndRange = 1.0f;
// A moved end this close (across) to the goal reached it.
constexpr float kReachedEnd = 0.01f;

glm::vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

// Distances and speeds in steering are measured across the ground, so height differences between
// corners do not count.
glm::vec3 flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

// With 90 degrees to go and 30 allowed, this slerps a third of the way. The tiny-angle test also
// keeps the division away from zero.
glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = math::angleBetween(from, to);
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    return math::slerp(from, to, maxDegrees / angle);
}

} // namespace

// Taking the current generation here means the first update revalidates only if the mesh has
// changed since construction.
NavAgent::NavAgent(NavWorld& world)
    : world_(world), corridor_(std::make_unique<dtPathCorridor>()), generation_(world.generation()) {
    corridor_->init(NavWorld::kMaxPathPolys);
    scratchPolys_.reserve(NavWorld::kMaxPathPolys);
}

NavAgent::~NavAgent() = default;

NavLocation NavAgent::here() const {
    NavLocation loc;
    loc.poly = corridor_->getFirstPoly();
    loc.mesh = vec(corridor_->getPos());
    loc.network = world_.space().networkOf(loc.mesh);
    return loc;
}

// Resets the corridor to a single polygon and abandons any link, but leaves hasPath_ alone.
// Callers that still want the path must replan afterwards.
void NavAgent::place(const NavLocation& location) {
    corridor_->reset(location.poly, &location.mesh.x);
    placed_ = true;
    network_ = location.network;
    // toMesh with the agent's network is applied to mesh points here and to world points in
    // setBodyPosition, so this code relies on that mapping being its own inverse.
    position_ = world_.space().toMesh(location.mesh, location.network);
    steeringTarget_ = position_;
    onLink_ = false;
    remainingKnown_ = false;
}

// A location without a polygon is refused before anything changes, so the agent stays where it
// was.
bool NavAgent::warpTo(const NavLocation& location) {
    if (!location.poly) return false;
    place(location);
    velocity_ = glm::vec3(0.0f);
    if (hasPath_) replan();
    return true;
}

bool NavAgent::warp(const glm::vec3& position) { return warpTo(world_.locate(position, world_.settings().queryExtents)); }

bool NavAgent::warpOnto(const glm::vec3& position, NavNetwork network) {
    constexpr float kStorey = 3.5f;
    constexpr float kSlice = 1.0f;
    constexpr float kBehind = 0.1f;  // a surface just behind the point still counts
    // Slices of the search box step away from the point toward the surface,
    // so the first surface found is the nearest one on that side.
    glm::vec3 extents = world_.settings().queryExtents;
    extents.y = kSlice * 0.5f;
    const glm::vec3 toward = -NavSpace::up(network);
    // near takes the values -0.1, 0.9, 1.9 and 2.9. Each box is centred half a slice further on,
    // so the first covers -0.1 to 0.9 and the last 2.9 to 3.9, with no gaps between them.
    for (float near = -kBehind; near < kStorey; near += kSlice) {
        const NavLocation loc = world_.locateOn(position + toward * (near + extents.y), network, extents);
        if (loc.poly) return warpTo(loc);
    }
    return false;
}

glm::vec3 NavAgent::bodyPosition() const { return position_ + NavSpace::up(network_) * baseOffset_; }

// The offset points along each network's own up, so the foot point is worked out separately for
// floor and ceiling. The nearer hit wins, and on a tie the floor is kept because it is tried
// first.
bool NavAgent::warpBody(const glm::vec3& body) {
    NavLocation best;
    for (const NavNetwork net : {NavNetwork::Floor, NavNetwork::Ceiling}) {
        const NavLocation loc =
            world_.locateOn(body - NavSpace::up(net) * baseOffset_, net, world_.settings().queryExtents);
        if (loc.poly && (!best.poly || loc.distance < best.distance)) best = loc;
    }
    return warpTo(best);
}

void NavAgent::setBodyPosition(const glm::vec3& body) {
    // A disabled agent only remembers the last reported body; setEnabled then warps to it.
    if (!enabled_) {
        bodyMoved_ = true;
        body_ = body;
        return;
    }
    // During a link the agent is off the walkable surface, so body reports are ignored until it
    // lands.
    if (onLink_ || !placed_) return;
    const glm::vec3 target = body - NavSpace::up(network_) * baseOffset_;
    if (glm::distance(target, position_) > kBodyFollowRange) {
        warpBody(body);
        return;
    }
    const glm::vec3 mesh = world_.space().toMesh(target, network_);
    // The corridor slides along the mesh and stops at its borders, so position_ is read back from
    // it instead of being set to the reported point.
    if (corridor_->movePosition(&mesh.x, &world_.query(), &world_.agentFilter())) {
        position_ = world_.space().toMesh(vec(corridor_->getPos()), network_);
        remainingKnown_ = false;
    }
}

void NavAgent::setEnabled(bool on) {
    if (on && !enabled_ && bodyMoved_) warpBody(body_);
    bodyMoved_ = false;
    enabled_ = on;
}

// ---- paths ------------------------------------------------------------------

bool NavAgent::setDestination(const glm::vec3& target) {
    // The same goal again keeps the path it has.
    if (hasPath_ && !pending_ && glm::distance(target, request_) <= kSameGoal) return true;
    request_ = target;
    destination_ = target;
    // Returning true here means the goal was accepted, not that it can be reached; update plans it
    // once the agent is enabled and off the link.
    if (!enabled_ || onLink_) {
        pending_ = true;
        return true;
    }
    if (!placed_) return false;
    pending_ = false;
    // If moveEnd fails it may already have shifted the corridor's end, which is fine because
    // replan then sets the corridor anew.
    return moveEnd() || replan();
}

// A goal that moved a little from a complete path's end moves the end
// along the mesh instead of searching again, as long as it can be walked
// there straight from the old end and stays near where the last search aimed.
bool NavAgent::moveEnd() {
    // The distance is taken from the last searched goal, not the last moved end, so many small
    // moves cannot add up to a long drift without a new search.
    if (!hasPath_ || status_ != NavPathStatus::Complete || glm::distance(request_, searchedGoal_) > kMoveEndRange)
        return false;
    const NavLocation goal = world_.locate(request_, world_.settings().queryExtents);
    if (!goal.poly || goal.network != world_.space().networkOf(vec(corridor_->getTarget()))) return false;
    // Moving the end can stop at a wall and still report success, so the final polygon and the
    // distance across are both checked against the goal.
    if (!corridor_->moveTargetPosition(&goal.mesh.x, &world_.query(), &world_.agentFilter()) ||
        corridor_->getLastPoly() != goal.poly || glm::length(flat(vec(corridor_->getTarget()) - goal.mesh)) > kReachedEnd)
        return false;
    destination_ = world_.space().toMesh(goal.mesh, goal.network);
    remainingKnown_ = false;
    return true;
}

bool NavAgent::replan() {
    remainingKnown_ = false;
    searchedGoal_ = request_;
    glm::vec3 end{0.0f};
    status_ = world_.planPolys(here(), request_, scratchPolys_, end, destination_);
    // Only an invalid plan counts as failure; an incomplete one is followed as far as it goes. On
    // failure the corridor shrinks to the polygon underfoot.
    if (status_ == NavPathStatus::Invalid) {
        hasPath_ = false;
        corridor_->reset(corridor_->getFirstPoly(), corridor_->getPos());
        return false;
    }
    corridor_->setCorridor(&end.x, scratchPolys_.data(), static_cast<int>(scratchPolys_.size()));
    hasPath_ = true;
    return true;
}

glm::vec3 NavAgent::destination() const { return hasPath_ || pending_ ? destination_ : position_; }

// Plans from the agent's place without touching its own corridor or status. It does overwrite
// scratchPolys_, which replan also uses, so neither may rely on that buffer's contents after the
// other has run.
bool NavAgent::calculatePath(const glm::vec3& target, NavPath& path) const {
    glm::vec3 end{0.0f};
    glm::vec3 goal{0.0f};
    const NavLocation start = here();
    path.status = placed_ ? world_.planPolys(start, target, scratchPolys_, end, goal) : NavPathStatus::Invalid;
    if (path.status == NavPathStatus::Invalid) {
        path.corners.clear();
        return false;
    }
    world_.straighten(start.mesh, end, scratchPolys_.data(), static_cast<int>(scratchPolys_.size()), path.corners);
    // On a link the corridor already stands at the far end, so the real position is put in front
    // to include the rest of the crossing.
    if (onLink_) path.corners.insert(path.corners.begin(), position_);
    return true;
}

void NavAgent::path(NavPath& out) const {
    out.status = status_;
    out.corners.clear();
    if (!hasPath_) return;
    world_.straighten(vec(corridor_->getPos()), vec(corridor_->getTarget()), corridor_->getPath(),
                      corridor_->getPathCount(), out.corners);
    if (onLink_) out.corners.insert(out.corners.begin(), position_);
}

// Straightening the path is the costly part, so the length is cached until something clears
// remainingKnown_.
float NavAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    if (!remainingKnown_) {
        path(scratchPath_);
        remaining_ = scratchPath_.length();
        remainingKnown_ = true;
    }
    return remaining_;
}

// A crossing under way is not cancelled: onLink_ stays set, and the agent finishes the link before
// standing still.
void NavAgent::clearPath() {
    hasPath_ = false;
    pending_ = false;
    status_ = NavPathStatus::Complete;
    if (placed_ && !onLink_) corridor_->reset(corridor_->getFirstPoly(), corridor_->getPos());
    steeringTarget_ = position_;
    remainingKnown_ = false;
}

// The mesh changed: keep standing on a live polygon, and plan again when the
// path runs through polygons that are gone or closed, or could now improve.
void NavAgent::revalidate() {
    generation_ = world_.generation();
    if (onLink_ || !placed_) return;
    dtNavMeshQuery& query = world_.query();
    if (!query.isValidPolyRef(corridor_->getFirstPoly(), &world_.agentFilter())) {
        // The agent's own network is tried first, so that someone on the ceiling is not moved to
        // the floor while a ceiling surface is in reach.
        NavLocation loc = world_.locateOn(position_, network_, world_.settings().queryExtents);
        if (!loc.poly) loc = world_.locate(position_, world_.settings().queryExtents);
        if (!loc.poly) return;
        place(loc);
        if (hasPath_) replan();
        return;
    }
    if (hasPath_ && (status_ != NavPathStatus::Complete ||
                     !corridor_->isValid(corridor_->getPathCount(), &query, &world_.agentFilter())))
        replan();
}

// ---- motion -----------------------------------------------------------------

void NavAgent::update(float dt) {
    if (!enabled_ || !placed_ || dt <= 0.0f) return;
    if (generation_ != world_.generation()) revalidate();
    // Planning waits until the link is done, because the agent's start polygon is only settled
    // after landing.
    if (pending_ && !onLink_) {
        pending_ = false;
        replan();
    }
    if (onLink_)
        crossLink(dt);
    else
        steer(dt);
    turn(dt);
}

void NavAgent::steer(float dt) {
    remainingKnown_ = false;
    dtNavMeshQuery& query = world_.query();
    const dtQueryFilter& filter = world_.agentFilter();
    float cornerVerts[kCorners * 3];
    unsigned char cornerFlags[kCorners];
    dtPolyRef cornerPolys[kCorners];
    int corners = 0;
    if (hasPath_) corners = corridor_->findCorners(cornerVerts, cornerFlags, cornerPolys, kCorners, &query, &filter);

    if (corners == 0) {
        // No path, or its end is within Detour's corner pruning distance:
        // step onto the end and stand.
        if (hasPath_ && corridor_->movePosition(corridor_->getTarget(), &query, &filter))
            position_ = world_.space().toMesh(vec(corridor_->getPos()), network_);
        steeringTarget_ = position_;
        velocity_ = glm::vec3(0.0f);
        return;
    }
    const glm::vec3 here = vec(corridor_->getPos());
    const glm::vec3 next = vec(cornerVerts);
    steeringTarget_ = world_.space().toWorld(next);
    const bool nextIsLink = (cornerFlags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
    // A stopped agent may stand at a link's start, but it does not step onto it.
    if (nextIsLink && glm::length(flat(next - here)) <= kLinkReach && !stopped_) {
        enterLink(cornerPolys[0]);
        return;
    }

    // Distance to where the agent must stand still: the path's end (less the
    // stopping distance) or a link it will not cross by itself.
    const int last = corners - 1;
    const bool seesEnd = (cornerFlags[last] & DT_STRAIGHTPATH_END) != 0;
    const bool seesWaitingLink = (cornerFlags[last] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0 && !autoTraverse_;
    // Sums the legs between the visible corners. If the end is not among them, this covers only
    // the visible part of the way and is not used for braking at the end.
    float ahead = glm::length(flat(next - here));
    for (int i = 1; i < corners; ++i) ahead += glm::length(flat(vec(cornerVerts + 3 * i) - vec(cornerVerts + 3 * i - 3)));
    const float toStop = seesEnd ? ahead - stoppingDistance_ : ahead;

    if (seesEnd && toStop <= kArriveSlack) {
        velocity_ = glm::vec3(0.0f);
        return;
    }
    float desiredSpeed = stopped_ ? 0.0f : speed_;
    // The highest speed from which the agent can still stop in the distance left is sqrt(2 * a *
    // d). With acceleration 8 and 1 unit to go, that is 4.
    if ((seesEnd && autoBraking_) || seesWaitingLink)
        desiredSpeed = std::min(desiredSpeed, std::sqrt(2.0f * acceleration_ * std::max(toStop, 0.0f)));
    const glm::vec3 dir = glm::length(flat(next - here)) > 1e-6f ? glm::normalize(flat(next - here)) : glm::vec3(0.0f);
    // Limiting the change of the whole vector makes turning cost acceleration too, so the agent
    // rounds corners instead of snapping to the new direction.
    velocity_ = math::moveTowards(velocity_, dir * desiredSpeed, acceleration_ * dt);

    float step = glm::length(velocity_) * dt;
    if (step <= 0.0f) return;
    // Without these caps a long frame could carry the agent past its stopping point or beyond the
    // link's start.
    if (seesEnd || seesWaitingLink) step = std::min(step, std::max(toStop, 0.0f));
    if (nextIsLink) step = std::min(step, glm::length(flat(next - here)));
    const glm::vec3 target = here + glm::normalize(velocity_) * step;
    if (corridor_->movePosition(&target.x, &query, &filter))
        position_ = world_.space().toMesh(vec(corridor_->getPos()), network_);
    // Measured with the distance from before the step, so the agent comes to rest in the same
    // update in which it arrives.
    if (seesEnd && toStop - step <= kArriveSlack) velocity_ = glm::vec3(0.0f);
}

void NavAgent::enterLink(std::uint32_t linkPoly) {
    dtPolyRef refs[2];
    float start[3];
    float end[3];
    // This call drops the path up to and including the link and puts the corridor at the far end.
    // From here until landing, position_ alone tells where the agent is.
    if (!corridor_->moveOverOffmeshConnection(linkPoly, refs, start, end, &world_.query())) return;
    const NavSpace& space = world_.space();
    link_ = NavLinkData{};
    // refs[1] is the link's own polygon; refs[0] is the one before it, from which Detour works out
    // the direction of travel.
    world_.linkOfPoly(refs[1], vec(start), link_);
    link_.start = space.toWorld(vec(start));
    link_.end = space.toWorld(vec(end));
    link_.startNetwork = space.networkOf(vec(start));
    link_.endNetwork = space.networkOf(vec(end));
    onLink_ = true;
    position_ = link_.start;
    steeringTarget_ = link_.end;
    // Without automatic crossing the agent waits at the start until completeOffMeshLink is called.
    if (!autoTraverse_) velocity_ = glm::vec3(0.0f);
}

void NavAgent::crossLink(float dt) {
    remainingKnown_ = false;
    steeringTarget_ = link_.end;
    if (!autoTraverse_ || stopped_) {
        velocity_ = glm::vec3(0.0f);
        return;
    }
    const glm::vec3 toEnd = link_.end - position_;
    const float left = glm::length(toEnd);
    const float step = speed_ * dt;
    // At speed 2 and a 0.1 second step, 0.15 left is less than 0.2, so the link completes. This
    // also catches zero distance before the division below.
    if (step >= left) {
        completeOffMeshLink();
        return;
    }
    velocity_ = toEnd / left * speed_;
    position_ += velocity_ * dt;
}

void NavAgent::completeOffMeshLink() {
    if (!onLink_) return;
    onLink_ = false;
    const glm::vec3 mesh = vec(corridor_->getPos());
    // A link can join floor and ceiling, so the network is taken from the landing point before the
    // agent walks on.
    network_ = world_.space().networkOf(mesh);
    position_ = world_.space().toWorld(mesh);
    // The crossing may have had a vertical part, which steering across the mesh must not inherit.
    velocity_ = flat(velocity_);
    remainingKnown_ = false;
    if (generation_ != world_.generation()) revalidate();
}

void NavAgent::turn(float dt) {
    if (!rotatesBody_) return;
    const glm::vec3 heading = flat(velocity_);
    // Almost no movement gives no reliable heading, so a standing agent keeps its last rotation.
    if (glm::length(heading) < 1e-3f) return;
    // Using the network's up makes the body stand away from whichever surface it walks on.
    const glm::quat target = math::lookRotation(heading, NavSpace::up(network_));
    rotation_ = rotateTowards(rotation_, target, angularSpeed_ * dt);
}

} // namespace dusk
