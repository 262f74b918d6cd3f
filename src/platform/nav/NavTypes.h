#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

// Plain types shared by the navigation adapter's interface. Every position
// here is in world space; which network a point lies on is stated next to it.
namespace dusk {

// The creature walks the floor, and crawls upside down on the undersides of
// ceilings. Both networks live in one navigation mesh, so one path query
// crosses from one to the other through off-mesh links.
enum class NavNetwork : std::uint8_t { Floor, Ceiling };

// Which network may walk a triangle: Floor walks its upward faces, Ceiling
// its downward faces. Every triangle, walkable or not, blocks movement.
enum NavSurface : std::uint8_t {
    kNavSurfaceNone = 0,
    kNavSurfaceFloor = 1,
    kNavSurfaceCeiling = 2,
    kNavSurfaceBoth = kNavSurfaceFloor | kNavSurfaceCeiling,
};

// Area selection for queries, one bit per kind of polygon.
using NavAreaMask = std::uint16_t;
inline constexpr NavAreaMask kNavAreaFloor = 0x01;
inline constexpr NavAreaMask kNavAreaCeiling = 0x02;
inline constexpr NavAreaMask kNavAreaLink = 0x04;
inline constexpr NavAreaMask kNavAreaAll = kNavAreaFloor | kNavAreaCeiling | kNavAreaLink;

enum class NavPathStatus : std::uint8_t { Complete, Partial, Invalid };

const char* navPathStatusName(NavPathStatus status);

using NavLinkId = std::uint32_t;
using NavObstacleId = std::uint32_t;
inline constexpr NavLinkId kNoNavLink = 0;
inline constexpr NavObstacleId kNoNavObstacle = 0;

// An off-mesh link. It lives in the tile of its start point and reaches
// only that tile or a neighbour, so keep links short in x and z.
struct NavLinkDesc {
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    NavNetwork startNetwork = NavNetwork::Floor;
    NavNetwork endNetwork = NavNetwork::Floor;
    bool bidirectional = true;
    // How far (in x and z) an end may be from the mesh and still attach.
    float radius = 0.5f;
    std::uint64_t ownerId = 0;
    std::string ownerTag;  // the owner's tag: "Tunel", "Suelo", "Techo"
    bool enabled = true;
};

// The link an agent stands on, oriented the way the agent crosses it.
struct NavLinkData {
    NavLinkId id = kNoNavLink;
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    NavNetwork startNetwork = NavNetwork::Floor;
    NavNetwork endNetwork = NavNetwork::Floor;
    std::uint64_t ownerId = 0;
    std::string ownerTag;
};

// A box that carves the floor and ceiling networks, turned about y by yaw
// degrees (a positive yaw turns +z toward +x).
struct NavBoxObstacle {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    float yawDegrees = 0.0f;
};

// A path as a list of corners from its start to its end; an off-mesh link
// shows as two consecutive corners (its start and its end).
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners;

    float length() const;
};

// A point found on the mesh.
struct NavPoint {
    glm::vec3 position{0.0f};
    NavNetwork network = NavNetwork::Floor;
    float distance = 0.0f;  // from the query point
};

// The mesh boundary point nearest to a query, or where a ray stopped.
struct NavEdgeHit {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};  // horizontal, pointing away from the boundary
    float distance = 0.0f;
    NavNetwork network = NavNetwork::Floor;
};

} // namespace dusk
