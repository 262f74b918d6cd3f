#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/anim/ClipSet.h"

namespace dusk {

class ComponentRegistry;

// Reads a clip file:
//   { "clips": { "Open": {
//       "length": 1.0, "loop": false,
//       "tracks": [ { "path": "LeftDoor", "property": "rotation", "interpolation": "smooth",
//                     "keys": [[0, [0, 0, 0]], [1, [0, -100, 0]]] },
//                   { "path": "Lamp", "property": "float", "component": "Flicker",
//                     "operation": "SetIntensity", "keys": [[0, 1], [1, 0.2]] } ],
//       "events": [ { "time": 1.0, "operation": "setCabinetOpen", "argument": null } ] } } }
// Properties: position, rotation (Euler degrees), scale (vectors), float;
// interpolation linear (default) or smooth. Float tracks are checked against
// the registry's component types. Any problem throws a LoadError naming the
// file and the place.
class ClipFile {
public:
    static std::shared_ptr<const ClipSet> read(const nlohmann::json& root, std::string_view file,
                                               const ComponentRegistry& registry);
};

} // namespace dusk
