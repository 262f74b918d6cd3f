#pragma once

#include <vector>

namespace dusk {

enum class Interpolation { Linear, Smooth };

// Keyframes of one to four floats over time. Linear blends neighbour keys;
// smooth is a cubic through the keys (each interior key's slope from its
// neighbours, zero slope at the first and last key, so two keys ease in and
// out). Outside the keys the nearest key holds.
class Curve {
public:
    Curve(int dimensions, Interpolation interpolation, std::vector<float> times, std::vector<float> values);

    int dimensions() const { return dimensions_; }
    float lastTime() const { return times_.back(); }
    // Writes dimensions() floats to out.
    void sample(float time, float* out) const;

private:
    int dimensions_;
    Interpolation interpolation_;
    std::vector<float> times_;
    std::vector<float> values_;    // key-major: key k's values start at k * dimensions_
    std::vector<float> slopes_;    // same layout, per second (smooth only)
};

} // namespace dusk
