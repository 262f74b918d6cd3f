#include "interaction/InteractionLayers.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void moveToNamedLayer(dusk::SceneObject& object, std::string_view layerName) {
    const int layer = object.runtime().layers().byName(layerName);
    if (layer < 0) {
        // Appended piece by piece: GCC 12 at -O3 misreads the chain of + as an
        // overlapping copy (-Wrestrict).
        std::string message = "'";
        message += object.transform().path();
        message += "': there is no layer named '";
        message += layerName;
        message += "'; it stays on layer ";
        message += std::to_string(object.layer());
        dusk::Log::error(message);
        return;
    }
    object.setLayer(layer);
}

} // namespace veldrift
