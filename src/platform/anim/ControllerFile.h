#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorController.h"

namespace dusk {

// Reads an animation controller file:
//   { "clips": "anim/cabinet.clips.json",
//     "parameters": { "OpenCabinet": "trigger", "ForceOpenCabinet": { "type": "bool", "default": false },
//                     "idleAnimID": "int", "walkSpeed": { "type": "float", "default": 1 } },
//     "default": "Closed",
//     "states": { "Closed": { "clip": "Closed" }, "Walk": { "clip": "Walk", "speed": 1, "speedParameter": "walkSpeed" } },
//     "machines": { "Poses": { "default": "Pose0", "onEnter": [ { "operation": "PickPose" } ],
//                              "entry": [ { "to": "Pose1", "conditions": [ { "parameter": "idleAnimID", "mode": "equals", "value": 1 } ] } ],
//                              "states": { ... }, "machines": { ... } } },
//     "transitions": [ { "from": "Closed", "to": "Opening", "conditions": ["OpenCabinet"],
//                        "exitTime": 0.9, "duration": 0.25 } ],
//     "anyState": [ { "to": "Attack", "conditions": ["atacar"], "duration": 0.1, "toSelf": false } ] }
// Transition ends are full paths ("Poses/Pose1"); entry targets and defaults
// are below their machine. A condition is a trigger or bool name (true), or
// { "parameter", "mode": if | ifNot | greater | less | equals | notEqual, "value" }.
// Any problem throws a LoadError naming the file and the place.
class ControllerFile {
public:
    using ClipLoader = std::function<std::shared_ptr<const ClipSet>(const std::string& file)>;
    static std::shared_ptr<const AnimatorController> read(const nlohmann::json& root, std::string_view file,
                                                          const ClipLoader& loadClips);
};

} // namespace dusk
