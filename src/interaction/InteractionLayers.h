#pragma once

#include <string_view>

namespace dusk {
class SceneObject;
}

namespace veldrift {

// Moves one object (not its children) to a named layer. A name the layer
// table does not know is an error naming the object; the layer stays.
void moveToNamedLayer(dusk::SceneObject& object, std::string_view layerName);

} // namespace veldrift
