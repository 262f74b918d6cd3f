#include "interaction/InteractionLayers.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void moveToNamedLayer(dusk::SceneObject& object, std::string_view layerName) {
    const int layer = object.runtime().layers().byName(layerName);
    if (layer < 0) {
        dusk::Log::error("'" + object.transform().path() + "': there is no layer named '" + std::string(layerName) +
                         "'; it stays on layer " + std::to_string(object.layer()));
        return;
    }
    object.setLayer(layer);
}

} // namespace veldrift
