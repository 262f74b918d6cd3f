#include "HouseFixture.h"

#include <cstdint>

namespace dusk::navbench {

namespace {

constexpr int kRoomsX = 10;
constexpr int kRoomsZ = 6;
constexpr float kRoom = 4.0f;
constexpr float kStorey = 3.0f;
constexpr float kSlab = 0.2f;
constexpr float kWallHeight = kStorey - kSlab;
constexpr float kWall = 0.1f;  // half thickness

// A fixed generator so every run bakes the same house.
struct Lcg {
    std::uint32_t s = 12345u;
    float next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

struct Builder {
    House& house;
    void box(const glm::vec3& min, const glm::vec3& max, NavSurface surface, float yaw = 0.0f) {
        house.geometry.addBox(0.5f * (min + max), 0.5f * (max - min), yaw, surface);
        ++house.boxes;
    }
    // A wall along x (alongX) or z from `from` for one room's length, with a doorway in the middle.
    void wallWithDoor(const glm::vec3& from, bool alongX) {
        const float base = from.y;
        const auto span = [&](float a, float b, float y0, float y1) {
            if (alongX)
                box({from.x + a, y0, from.z - kWall}, {from.x + b, y1, from.z + kWall}, kNavSurfaceNone);
            else
                box({from.x - kWall, y0, from.z + a}, {from.x + kWall, y1, from.z + b}, kNavSurfaceNone);
        };
        span(0.0f, 1.5f, base, base + kWallHeight);
        span(2.5f, kRoom, base, base + kWallHeight);
        span(1.5f, 2.5f, base + 2.1f, base + kWallHeight);
    }
};

} // namespace

House makeHouse() {
    House house;
    Builder b{house};
    Lcg rng;
    const float sizeX = kRoomsX * kRoom;
    const float sizeZ = kRoomsZ * kRoom;
    for (int storey = 0; storey < 2; ++storey) {
        const float floorY = storey * kStorey;
        for (int rz = 0; rz < kRoomsZ; ++rz) {
            for (int rx = 0; rx < kRoomsX; ++rx) {
                const glm::vec3 corner{rx * kRoom, floorY, rz * kRoom};
                // The slab under the room: the ground floor is walked on top
                // only, an upper floor is also the ceiling of the room below.
                b.box(corner - glm::vec3{0.0f, kSlab, 0.0f}, corner + glm::vec3{kRoom, 0.0f, kRoom},
                      storey == 0 ? kNavSurfaceFloor : kNavSurfaceBoth);
                if (rx + 1 < kRoomsX) b.wallWithDoor(corner + glm::vec3{kRoom, 0.0f, 0.0f}, false);
                if (rz + 1 < kRoomsZ) b.wallWithDoor(corner + glm::vec3{0.0f, 0.0f, kRoom}, true);
                // Furniture along the walls, leaving the middle and the doorways free.
                for (int f = 0; f < 10; ++f) {
                    const float w = rng.range(0.3f, 0.8f);
                    const float d = rng.range(0.3f, 0.6f);
                    const float h = rng.range(0.3f, 1.6f);
                    const int side = f % 4;
                    const float along = rng.range(0.2f, 1.1f) + (f % 2 ? 2.6f : 0.0f);
                    glm::vec3 c = corner;
                    if (side == 0) c += glm::vec3{along, 0.0f, 0.3f + d};
                    if (side == 1) c += glm::vec3{along, 0.0f, kRoom - 0.3f - d};
                    if (side == 2) c += glm::vec3{0.3f + d, 0.0f, along};
                    if (side == 3) c += glm::vec3{kRoom - 0.3f - d, 0.0f, along};
                    b.box(c - glm::vec3{w * 0.5f, 0.0f, d * 0.5f}, c + glm::vec3{w * 0.5f, h, d * 0.5f},
                          kNavSurfaceFloor, rng.range(-20.0f, 20.0f));
                }
                house.roomPoints.push_back(corner + glm::vec3{kRoom * 0.5f, 0.0f, kRoom * 0.5f});
                // Every third room has a way up to its ceiling.
                if ((rx + rz) % 3 == 0) {
                    NavLinkDesc up;
                    up.start = corner + glm::vec3{2.0f, 0.0f, 1.6f};
                    up.end = corner + glm::vec3{2.0f, kWallHeight, 1.6f};
                    up.endNetwork = NavNetwork::Ceiling;
                    up.ownerTag = "Techo";
                    house.links.push_back(up);
                }
            }
        }
        // Outer walls.
        b.box({-2 * kWall, floorY, -2 * kWall}, {sizeX, floorY + kWallHeight, 0.0f}, kNavSurfaceNone);
        b.box({-2 * kWall, floorY, sizeZ}, {sizeX, floorY + kWallHeight, sizeZ + 2 * kWall}, kNavSurfaceNone);
        b.box({-2 * kWall, floorY, 0.0f}, {0.0f, floorY + kWallHeight, sizeZ}, kNavSurfaceNone);
        b.box({sizeX, floorY, 0.0f}, {sizeX + 2 * kWall, floorY + kWallHeight, sizeZ}, kNavSurfaceNone);
    }
    // The roof: only its underside is walked, upside down.
    b.box({0.0f, 2 * kStorey - kSlab, 0.0f}, {sizeX, 2 * kStorey, sizeZ}, kNavSurfaceCeiling);
    // Hatches between the storeys in four rooms.
    for (const glm::vec3 at : {glm::vec3{6.0f, 0.0f, 6.0f}, glm::vec3{34.0f, 0.0f, 6.0f},
                               glm::vec3{6.0f, 0.0f, 18.0f}, glm::vec3{34.0f, 0.0f, 18.0f}}) {
        NavLinkDesc hatch;
        hatch.start = at + glm::vec3{0.0f, 0.0f, -0.4f};
        hatch.end = at + glm::vec3{0.0f, kStorey, 0.4f};
        hatch.ownerTag = "Tunel";
        house.links.push_back(hatch);
    }
    return house;
}

} // namespace dusk::navbench
