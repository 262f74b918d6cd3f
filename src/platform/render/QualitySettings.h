#pragma once

namespace dusk {

// What a graphics quality level buys. Level 0 is for weak devices, level 2
// the full look; the game's settings use 0 (low) and 2 (high).
struct QualitySettings {
    int level = 2;
    int pointLightsPerObject = 8; // the strongest lights reaching each object
    bool trilinearFiltering = true;
    float anisotropy = 1.0f;      // 1 = off
    bool flashlightRing = true;   // the bright ring and falloff pattern of a real torch

    static QualitySettings forLevel(int level);
};

} // namespace dusk
