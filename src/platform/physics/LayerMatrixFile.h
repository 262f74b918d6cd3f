#pragma once

#include "platform/physics/LayerMatrix.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

struct LayerMatrixLoad {
    std::optional<LayerMatrix> matrix; // empty on error
    std::string error;                 // names the file and the place
};

// Reads layer names and the collision matrix from a content file:
//   { "layers": [ { "index": 10, "name": "Player" }, ... ],
//     "ignore": [ ["Player", "ExamineObjects"], [9, 9], ... ] }
// Every pair of layers collides except the pairs listed under "ignore"
// (by name or by index). Errors are logged and returned; nothing half-read
// is ever returned.
class LayerMatrixFile {
public:
    static LayerMatrixLoad load(const std::filesystem::path& path);
    static LayerMatrixLoad parse(std::string_view text, std::string_view sourceName);
};

} // namespace dusk
