/*
 * Computes repeatable noise from a hash of the seed and a lattice point. value() blends the hashes
 * of the four corners around a position, fractal() sums value() at doubling frequencies, and
 * cells() uses the same hash to place one feature point in each grid cell. value() and cells()
 * wrap lattice coordinates to the period before hashing, which makes opposite edges match.
 */
#include "platform/render/TileableNoise.h"

#include <cmath>

namespace dusk {

namespace {
// The remainder takes the sign of `v`, so wrap(-1, 4) gets -1 and returns 3. The period must be
// positive.
int wrap(int v, int period) {
    int r = v % period;
    return r < 0 ? r + period : r;
}
// The slope is zero at both 0 and 1, so neighbouring lattice cells meet without a crease.
float smooth(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
} // namespace

std::uint32_t TileableNoise::hash(int x, int y) const {
    std::uint32_t h = seed_ * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the result reach both 0 and
// 1.
float TileableNoise::hash01(int x, int y) const { return static_cast<float>(hash(x, y) >> 8) / 16777215.0f; }

float TileableNoise::value(float x, float y, int px, int py) const {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = smooth(x - fx), ty = smooth(y - fy);
    int x0 = wrap(ix, px), x1 = wrap(ix + 1, px), y0 = wrap(iy, py), y1 = wrap(iy + 1, py);
    float a = hash01(x0, y0), b = hash01(x1, y0), c = hash01(x0, y1), d = hash01(x1, y1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float TileableNoise::fractal(float x, float y, int px, int py, int octaves) const {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += value(x, y, px, py) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        px *= 2;
        py *= 2;
        weight *= 0.5f;
    }
    // Dividing by the weights used keeps the sum in 0..1: three octaves total 0.5 + 0.25 + 0.125 =
    // 0.875. `octaves` must be at least 1, or this is 0 / 0.
    return sum / total;
}

void TileableNoise::cells(float x, float y, int px, int py, float& nearest, float& second,
                          std::uint32_t& cell) const {
    int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    nearest = second = 1e9f;
    cell = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int gx = cx + dx, gy = cy + dy;
            // Only the hash takes the wrapped cell. The distance uses the unwrapped one, so a
            // neighbour across the seam is measured where it would lie in the next tile.
            int wx = wrap(gx, px), wy = wrap(gy, py);
            std::uint32_t h = hash(wx, wy);
            // The two halves of the hash place the point between 0.15 and 0.85 of its cell on each
            // axis.
            float jx = 0.15f + 0.7f * static_cast<float>(h & 0xFFFF) / 65535.0f;
            float jy = 0.15f + 0.7f * static_cast<float>(h >> 16) / 65535.0f;
            float ddx = gx + jx - x, ddy = gy + jy - y;
            float d = std::sqrt(ddx * ddx + ddy * ddy);
            if (d < nearest) {
                second = nearest;
                nearest = d;
                cell = h;
            } else if (d < second) {
                second = d;
            }
        }
    }
}

} // namespace dusk
