#pragma once

#include <cstdint>

namespace dusk {

// Value noise on an integer lattice that wraps with a given period on each
// axis, so images sampled over whole periods tile without seams.
class TileableNoise {
public:
    explicit TileableNoise(std::uint32_t seed) : seed_(seed) {}

    // Smooth noise in 0..1 at (x, y); the lattice repeats every (px, py) units.
    float value(float x, float y, int px, int py) const;

    // Sum of `octaves` layers, each twice the frequency and half the weight
    // of the one before; periods double with it, so the sum still tiles.
    float fractal(float x, float y, int px, int py, int octaves) const;

    // Distances to the nearest and second-nearest feature point of a wrapped
    // jittered grid of px by py cells; `cell` gets the nearest cell's hash.
    void cells(float x, float y, int px, int py, float& nearest, float& second, std::uint32_t& cell) const;

    // A hash of a lattice point in 0..1.
    float hash01(int x, int y) const;
    std::uint32_t hash(int x, int y) const;

private:
    std::uint32_t seed_;
};

} // namespace dusk
