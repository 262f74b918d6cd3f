#pragma once

#include <span>

#include <glm/glm.hpp>

namespace veldrift {

// Value at `time` of a curve given by (time, value) keys in rising time
// order: a cubic through the keys, each inner key's slope taken from its
// neighbours and flat at the first and last key. Outside the keys the
// nearest key holds; no keys read 0.
float sampleSmoothCurve(std::span<const glm::vec2> keys, float time);

} // namespace veldrift
