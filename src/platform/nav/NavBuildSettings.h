#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace dusk {

// How the navigation mesh is baked, and how far queries look for it. Every
// field but queryExtents is part of the bake's identity (see hashInto).
struct NavBuildSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.2f;
    float agentClimb = 0.35f;
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    int tileSize = 48;            // cells along x and z
    float edgeMaxError = 1.3f;    // cells
    int maxObstacles = 256;
    // Half size of the box searched around a point to find the mesh under it
    // (destinations, warps, link ends). Run-time only.
    glm::vec3 queryExtents{1.0f, 1.5f, 1.0f};

    // Reads the members present in json over the defaults. Unknown members,
    // wrong types and out-of-range values are refused with a sentence naming
    // source and the member; settings are only changed on success.
    static bool fromJson(const nlohmann::json& json, std::string_view source, NavBuildSettings& settings,
                         std::string& error);
    static bool load(const std::filesystem::path& file, NavBuildSettings& settings, std::string& error);
};

} // namespace dusk
