#pragma once

#include <glm/glm.hpp>

class StateController;

namespace veldrift {
class VeliPlayer;
}

// Steps the creature's decisions and actions share: the player's body
// points, music, the enemy manager's hide flag, the pose
// and the patrol draws.
class CreatureSteps {
public:
    static veldrift::VeliPlayer* player();
    // The player's feet and head-top points; the player's own position
    // when the point is not set.
    static glm::vec3 pies(const veldrift::VeliPlayer& player);
    static glm::vec3 sombrero(const veldrift::VeliPlayer& player);

    static void chaseMusic(bool persiguiendo);
    // Whether the player may still hide from the creature (the enemy manager's flag).
    static void setPlayerMayHide(StateController& controller, bool may);
    static void parado(StateController& controller);
    // Sends the creature to its second waypoint, the one it returns to.
    static void headForReturnPoint(StateController& controller);
    // Sends the creature to its second waypoint and back into patrol.
    static void backToPatrol(StateController& controller);
    static bool arrived(const StateController& controller);

    // A uniform waypoint index of the controller's list.
    static int randomWaypoint(const StateController& controller);
    // nextWayPoint takes destPoint; destPoint takes a new draw unlike it.
    static void redrawPatrolPoint(StateController& controller, int& destPoint);
};
