#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace dusk {

// Table sine for the long music beds, where millions of std::sin calls
// would slow start-up; linear interpolation keeps it within -100 dB.
class SineTable {
public:
    // sin(2 pi * cycles); cycles may be any value.
    static float at(double cycles) {
        const double wrapped = cycles - std::floor(cycles);
        const double position = wrapped * kSize;
        const int i = static_cast<int>(position);
        const float frac = static_cast<float>(position - i);
        const auto& t = table();
        return t[i] + (t[i + 1] - t[i]) * frac;
    }

private:
    static constexpr int kSize = 4096;
    static const std::array<float, kSize + 1>& table() {
        static const std::array<float, kSize + 1> values = [] {
            std::array<float, kSize + 1> v{};
            for (int i = 0; i <= kSize; ++i) {
                v[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSize));
            }
            return v;
        }();
        return values;
    }
};

} // namespace dusk
