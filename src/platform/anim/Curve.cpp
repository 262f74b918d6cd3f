/*
 * Samples keyframes stored in flat arrays. The constructor works out smooth slopes once, so
 * sampling only has to find the two keys around a time and mix them. Times must ascend for the
 * binary search, and there must be at least one key.
 */
#include "platform/anim/Curve.h"

#include <algorithm>

namespace dusk {

Curve::Curve(int dimensions, Interpolation interpolation, std::vector<float> times, std::vector<float> values)
    : dimensions_(dimensions), interpolation_(interpolation), times_(std::move(times)), values_(std::move(values)) {
    if (interpolation_ != Interpolation::Smooth) return;
    const size_t keys = times_.size();
    slopes_.assign(values_.size(), 0.0f);
    // Keys at 0, 1 and 3 s with values 0, 2 and 6 give the middle one a slope of 6 / 3 = 2.
    for (size_t k = 1; k + 1 < keys; ++k) {
        const float span = times_[k + 1] - times_[k - 1];
        for (int d = 0; d < dimensions_; ++d) {
            slopes_[k * dimensions_ + d] =
                (values_[(k + 1) * dimensions_ + d] - values_[(k - 1) * dimensions_ + d]) / span;
        }
    }
}

void Curve::sample(float time, float* out) const {
    // A time exactly on a key makes that key a, with t = 0.
    const auto after = std::upper_bound(times_.begin(), times_.end(), time);
    if (after == times_.begin() || after == times_.end()) {
        const size_t k = after == times_.begin() ? 0 : times_.size() - 1;
        std::copy_n(values_.begin() + static_cast<long>(k * dimensions_), dimensions_, out);
        return;
    }
    const size_t b = static_cast<size_t>(after - times_.begin());
    const size_t a = b - 1;
    const float span = times_[b] - times_[a];
    const float t = (time - times_[a]) / span;
    const float* va = &values_[a * dimensions_];
    const float* vb = &values_[b * dimensions_];
    if (interpolation_ == Interpolation::Linear) {
        for (int d = 0; d < dimensions_; ++d) out[d] = va[d] + (vb[d] - va[d]) * t;
        return;
    }
    // Cubic Hermite between keys a and b.
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    const float* ma = &slopes_[a * dimensions_];
    const float* mb = &slopes_[b * dimensions_];
    for (int d = 0; d < dimensions_; ++d) {
        // Slopes are per second but t runs from 0 to 1, hence the factor span.
        out[d] = h00 * va[d] + h10 * span * ma[d] + h01 * vb[d] + h11 * span * mb[d];
    }
}

} // namespace dusk
