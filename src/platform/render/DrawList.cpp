/*
 * Empties the per-frame lists; cameras, ambient, background, flashlight and fog persist.
 */
#include "platform/render/DrawList.h"

namespace dusk {

void DrawList::clear() {
    pointLights.clear();
    renderers.clear();
    particles.clear();
    texts.clear();
    overlay.clear();
}

} // namespace dusk
