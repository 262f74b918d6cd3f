#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/anim/Timeline.h"

namespace dusk {

class ComponentRegistry;

// Reads a timeline file:
//   { "length": 12,
//     "tracks": [ { "target": "/Cinematic/Camera", "clips": "anim/intro.clips.json",
//                   "items": [ { "clip": "Pan", "start": 0 }, { "clip": "Dolly", "start": 4, "duration": 3, "speed": 1 } ] } ],
//     "signals": [ { "time": 2, "target": "/Casa", "component": "GestorCasa", "operation": "MsgIntro" } ] }
// "length" defaults to the end of the last item or signal. Any problem
// throws a LoadError naming the file and the place.
class TimelineFile {
public:
    using ClipLoader = std::function<std::shared_ptr<const ClipSet>(const std::string& file)>;
    static std::shared_ptr<const Timeline> read(const nlohmann::json& root, std::string_view file,
                                                const ClipLoader& loadClips, const ComponentRegistry& registry);
};

} // namespace dusk
