/*
 * Rotation, angle and interpolation helpers that take and return degrees, turning to radians only
 * inside. They are stateless and build on one another: the interpolations share clamp01(), the
 * Euler and delta angles share wrap360(), and rotateTowards() combines angleBetween() with
 * angleAxis(). Degenerate input, such as a zero-length direction, mostly gets a defined result
 * instead of a division by zero.
 */
#include "platform/base/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace dusk::math {

namespace {
// Lengths and spans below this count as zero before a division or normalisation.
constexpr float kEpsilon = 1e-6f;
}

// axis may have any length except zero, which cannot be normalised.
glm::quat angleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

// Applied to a vector, this rolls about z first, then pitches about x, then yaws about y.
// toEuler() relies on the same order.
glm::quat fromEuler(const glm::vec3& d) {
    // Ry * Rx * Rz, built from half-angle sines and cosines directly.
    const glm::vec3 h = glm::radians(d) * 0.5f;
    const glm::quat qx(std::cos(h.x), std::sin(h.x), 0.0f, 0.0f);
    const glm::quat qy(std::cos(h.y), 0.0f, std::sin(h.y), 0.0f);
    const glm::quat qz(std::cos(h.z), 0.0f, 0.0f, std::sin(h.z));
    return qy * qx * qz;
}

glm::vec3 toEuler(const glm::quat& rotation) {
    // M = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // In this order the third column is (cos x sin y, -sin x, cos x cos y), which yields pitch
    // here and yaw below. Rounding can push the value just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Near 90 degrees of pitch cos x approaches zero, and both atan2 calls would work on noise.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll share one axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // Angles come out in 0..360, so a pitch of -30 reads as 330.
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    // A zero direction gives the identity rotation.
    if (len < kEpsilon) return glm::quat(1, 0, 0, 0);
    const glm::vec3 z = forward / len;
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < kEpsilon) {
        // Up parallel to forward: pick any perpendicular right vector.
        x = glm::cross(std::abs(z.y) < 0.9f ? kUp : kRight, z);
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat lerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    // b and -b are the same rotation; taking the one on a's side makes the blend go the short way
    // round.
    const glm::quat target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + target * t);
}

glm::quat lerp(const glm::quat& a, const glm::quat& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) {
    const glm::quat target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, target, clamp01(t)));
}

float angleBetween(const glm::quat& a, const glm::quat& b) {
    // The absolute value treats q and -q as equal, so the result lies in 0..180. The cap keeps
    // rounding from handing acos a value above 1.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

float angleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float denom = glm::length(a) * glm::length(b);
    if (denom < kEpsilon) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)));
}

// Positive when the turn from a to b is counterclockwise seen from the tip of axis: from +z to +x
// about +y gives +90.
float signedAngle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& axis) {
    const float angle = angleBetween(a, b);
    return glm::dot(axis, glm::cross(a, b)) < 0.0f ? -angle : angle;
}

float wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // fmod of a tiny negative number can round up to exactly 360.
    return r >= 360.0f ? 0.0f : r;
}

// Shortest signed turn from a to b, above -180 and up to 180. From 350 to 10 it is wrap360(-340) =
// 20; from 10 to 350 it is 340 - 360 = -20.
float deltaAngle(float a, float b) {
    float d = wrap360(b - a);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float inverseLerp(float a, float b, float v) {
    // An empty range has no position in it, so the answer is 0. A reversed range works: 2.5
    // between 10 and 0 gives 0.75.
    if (std::abs(b - a) < kEpsilon) return 0.0f;
    return clamp01((v - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning target itself prevents overshoot and lets callers compare for arrival.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 delta = target - current;
    const float dist = glm::length(delta);
    if (dist <= maxDelta || dist < kEpsilon) return target;
    return current + delta / dist * maxDelta;
}

// Only the direction is limited; the result takes target's length at once. From (0,0,1) towards
// (2,0,0) by 30 degrees gives about (1, 0, 1.73).
glm::vec3 rotateTowards(const glm::vec3& current, const glm::vec3& target, float maxDegrees) {
    const float length = glm::length(target);
    if (glm::length(current) < kEpsilon || length < kEpsilon) return target;
    const float angle = angleBetween(current, target);
    if (angle <= maxDegrees) return target;
    const glm::vec3 from = glm::normalize(current);
    glm::vec3 axis = glm::cross(from, target);
    // Opposite ways: any axis across them will do.
    if (glm::length(axis) < kEpsilon) axis = glm::cross(from, std::abs(from.y) < 0.9f ? kUp : kRight);
    return angleAxis(maxDegrees, glm::normalize(axis)) * from * length;
}

} // namespace dusk::math
