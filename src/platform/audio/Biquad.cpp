/*
 * Computes the coefficients of second-order low-pass, high-pass and band-pass filters. The
 * factories take the cosine and bandwidth terms from a shared helper and pass six raw coefficients
 * to the private constructor, which divides them by a0. A running filter is swept by building a
 * new one and copying its tuning over.
 */
#include "platform/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dusk {

namespace {
struct Omega {
    float cosw;
    float alpha;
};
Omega omega(float sampleRate, float frequency, float q) {
    // Keep the corner inside (0, Nyquist) so any authored value stays stable.
    const float f = std::clamp(frequency, 5.0f, sampleRate * 0.49f);
    const float w = 2.0f * std::numbers::pi_v<float> * f / sampleRate;
    // The clamp above keeps w between 0 and pi, so alpha is positive and a0 = 1 + alpha cannot
    // reach zero.
    return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.05f))};
}
} // namespace

Biquad::Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(float sampleRate, float frequency, float q) {
    const Omega o = omega(sampleRate, frequency, q);
    return {(1 - o.cosw) / 2, 1 - o.cosw, (1 - o.cosw) / 2, 1 + o.alpha, -2 * o.cosw, 1 - o.alpha};
}

Biquad Biquad::highPass(float sampleRate, float frequency, float q) {
    const Omega o = omega(sampleRate, frequency, q);
    return {(1 + o.cosw) / 2, -(1 + o.cosw), (1 + o.cosw) / 2, 1 + o.alpha, -2 * o.cosw, 1 - o.alpha};
}

Biquad Biquad::bandPass(float sampleRate, float frequency, float q) {
    const Omega o = omega(sampleRate, frequency, q);
    return {o.alpha, 0.0f, -o.alpha, 1 + o.alpha, -2 * o.cosw, 1 - o.alpha};
}

void Biquad::retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

} // namespace dusk
