#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/ObjectDesc.h"

namespace dusk {

class ComponentRegistry;
class Layers;

// Reads a scene file into a checked description: every component type,
// field name, layer, key and template instance is known, or a LoadError
// names the file, the object path and the problem. Value kinds and
// references are checked when the scene is built.
class SceneFile {
public:
    SceneFile(const ComponentRegistry& registry, const Layers& layers, std::filesystem::path contentRoot);

    SceneDesc parseFile(const std::filesystem::path& file) const;
    SceneDesc parseText(std::string_view text, const std::string& fileName) const;
    // Reports 0..1 while parsing (called from the parsing thread).
    void setProgress(std::function<void(float)> progress) { progress_ = std::move(progress); }

private:
    class Parser;
    const ComponentRegistry& registry_;
    const Layers& layers_;
    std::filesystem::path contentRoot_;
    std::function<void(float)> progress_;
};

} // namespace dusk
