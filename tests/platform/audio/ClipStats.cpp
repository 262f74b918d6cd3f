/*
 * Turns raw samples into a few figures that tests can compare with limits. A clip is scanned once
 * for its peak, sums and clipping, and its samples then go through a Spectrum for the centroid.
 * Spectrum gathers its power bins in the constructor, and its queries only read them afterwards.
 */
#include "ClipStats.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace dusk::test {

namespace {

constexpr std::size_t kFrame = 4096;

// Works in place, and the length must be a power of two, which kFrame is.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Reorders the input by reversed index bits, with j as the reverse of i. For n = 8, index 1
    // (001) swaps with 4 (100); when i reaches 4, j is 1, and the i < j test stops the pair from
    // being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> w(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wn(1.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wn *= w;
            }
        }
    }
}

} // namespace

Spectrum::Spectrum(std::span<const float> samples, int sampleRate)
    : power_(kFrame / 2, 0.0), binHz_(static_cast<float>(sampleRate) / kFrame) {
    std::vector<std::complex<double>> frame(kFrame);
    // Frames overlap by half, so samples that the Hann window mutes at one frame's edge count
    // fully near the middle of the next. The last frames are padded with zeros.
    for (std::size_t start = 0; start < samples.size(); start += kFrame / 2) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (kFrame - 1));
            const float s = start + i < samples.size() ? samples[start + i] : 0.0f;
            frame[i] = s * hann;
        }
        fft(frame);
        // Real input mirrors its spectrum, so the lower half is enough. The sum is not divided by
        // the number of frames, because both queries return ratios.
        for (std::size_t k = 0; k < kFrame / 2; ++k) power_[k] += std::norm(frame[k]);
    }
}

float Spectrum::centroid() const {
    double weighted = 0.0, total = 0.0;
    for (std::size_t k = 0; k < power_.size(); ++k) {
        weighted += power_[k] * k * binHz_;
        total += power_[k];
    }
    return total > 0.0 ? static_cast<float>(weighted / total) : 0.0f;
}

float Spectrum::fraction(float lo, float hi) const {
    double inside = 0.0, total = 0.0;
    for (std::size_t k = 0; k < power_.size(); ++k) {
        const float f = k * binHz_;
        // The band is half open, so two adjoining bands never count the same bin twice.
        if (f >= lo && f < hi) inside += power_[k];
        total += power_[k];
    }
    return total > 0.0 ? static_cast<float>(inside / total) : 0.0f;
}

ClipStats ClipStats::of(const PcmClip& clip) {
    ClipStats s;
    s.duration = clip.duration();
    double sum = 0.0, squares = 0.0;
    for (float v : clip.samples) {
        if (!std::isfinite(v)) s.finite = false;
        // A NaN sample leaves the peak as it was, because the comparison inside std::max is false,
        // so the finite flag has to report it.
        s.peak = std::max(s.peak, std::abs(v));
        if (std::abs(v) >= 0.9999f) ++s.clippedSamples;
        sum += v;
        squares += static_cast<double>(v) * v;
    }
    // An empty clip divides by 1 and gives zeros instead of 0/0.
    const double n = std::max<std::size_t>(1, clip.samples.size());
    s.dcOffset = static_cast<float>(sum / n);
    s.rms = static_cast<float>(std::sqrt(squares / n));
    s.centroidHz = Spectrum(clip.samples, clip.sampleRate).centroid();
    return s;
}

std::vector<float> loudnessCurve(std::span<const float> samples, int window) {
    std::vector<float> out;
    // A remainder shorter than a window is dropped, and window must be positive for the loop to
    // advance.
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        double squares = 0.0;
        for (int i = 0; i < window; ++i) squares += static_cast<double>(samples[start + i]) * samples[start + i];
        out.push_back(static_cast<float>(std::sqrt(squares / window)));
    }
    return out;
}

} // namespace dusk::test
