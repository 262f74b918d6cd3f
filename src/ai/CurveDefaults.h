#pragma once

#include "platform/anim/Curve.h"

// A smooth progress-over-time curve through authored (time, value) keys.
inline dusk::Curve progressCurve(std::vector<float> times, std::vector<float> values) {
    return dusk::Curve(1, dusk::Interpolation::Smooth, std::move(times), std::move(values));
}

// The link-jump curve until content replaces it: up to 1 at 0.5 s, back to
// 0 at 1 s, down to -1 at 1.5 s and back to 0 at 2 s.
inline dusk::Curve jumpDefaultCurve() { return progressCurve({0.0f, 0.5f, 1.0f, 1.5f, 2.0f}, {0.0f, 1.0f, 0.0f, -1.0f, 0.0f}); }

// A curve the content has not given: 0 at all times.
inline dusk::Curve flatCurve() { return progressCurve({0.0f}, {0.0f}); }
