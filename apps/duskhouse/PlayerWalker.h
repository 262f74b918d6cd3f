#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace dusk {
class NavWorld;
class Runtime;
}

// Walks the player to a point along the floor's navigation mesh with the
// player's own controller: each frame it turns the view toward the next
// corner of the path and holds the move stick forward, as a player would.
// The path is planned again every second from where the player is.
class PlayerWalker {
public:
    enum class Progress { Walking, Arrived, Unreachable };

    PlayerWalker(dusk::Runtime& runtime, const glm::vec3& target) : runtime_(runtime), target_(target) {}

    // One frame's steering; the move axes are set for this frame's update.
    Progress step();
    // Lets go of the move stick.
    void stop();
    // Why the point cannot be reached, once step() said so.
    const std::string& why() const { return why_; }
    // Where the player's feet were at the last step, as "(x, y, z)".
    std::string lastFeet() const;

private:
    static constexpr float kArriveDistance = 0.05f;  // to the target, horizontally
    static constexpr float kSlowDownDistance = 0.6f; // the stick eases off within this of the target
    static constexpr float kSlowestPush = 0.1f;
    static constexpr float kCornerDistance = 0.25f;  // a corner counts as passed
    static constexpr float kReplanSeconds = 1.0f;

    const dusk::NavWorld* floor();
    bool plan(const glm::vec3& feet);
    bool feet(glm::vec3& out) const;

    dusk::Runtime& runtime_;
    glm::vec3 target_;
    glm::vec3 goal_{0.0f};  // the mesh point nearest the target, where the path ends
    std::vector<glm::vec3> corners_;
    glm::vec3 feet_{0.0f};
    std::size_t next_ = 0;
    double plannedAt_ = -1.0;
    std::string why_;
};
