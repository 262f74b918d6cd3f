#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The game's coordinate conventions in one place: y up, x right, z forward
// (left-handed); angles in degrees; Euler angles (x, y, z) apply z first,
// then x, then y; positive pitch looks down; Euler angles read back in 0..360.
namespace dusk::math {

inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

glm::quat fromEuler(const glm::vec3& degrees);
glm::vec3 toEuler(const glm::quat& rotation);
glm::quat angleAxis(float degrees, const glm::vec3& axis);

// Rotation whose forward is `forward` and whose up is as close to `up` as it
// can be. A zero forward gives the identity.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);

// Normalised linear blend along the shorter arc; `lerp` clamps t to 0..1.
glm::quat lerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat lerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);

float angleBetween(const glm::quat& a, const glm::quat& b);
float angleBetween(const glm::vec3& a, const glm::vec3& b);
// Signed angle from a to b around axis, in -180..180.
float signedAngle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& axis);

float wrap360(float degrees);
// Shortest difference b - a, in -180..180.
float deltaAngle(float a, float b);
float clamp01(float v);
float lerp(float a, float b, float t);
float inverseLerp(float a, float b, float v);
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
// `current` turned toward `target` by at most `maxDegrees`, taking
// `target`'s length.
glm::vec3 rotateTowards(const glm::vec3& current, const glm::vec3& target, float maxDegrees);

} // namespace dusk::math
