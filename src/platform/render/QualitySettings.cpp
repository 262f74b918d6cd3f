/*
 * Turns a level number into filled settings: the level is clamped to 0..2 (7 becomes 2), then the
 * lower levels overwrite some of the defaults, which stand unchanged for level 2.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace dusk {

QualitySettings QualitySettings::forLevel(int level) {
    QualitySettings q;
    q.level = std::clamp(level, 0, 2);
    switch (q.level) {
    case 0:
        q.pointLightsPerObject = 2;
        q.trilinearFiltering = false;
        q.anisotropy = 1.0f;
        q.flashlightRing = false;
        break;
    case 1:
        q.pointLightsPerObject = 4;
        q.anisotropy = 1.0f;
        break;
    default: break;
    }
    return q;
}

} // namespace dusk
