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
    // Reports the steps done of all (one per template, one per root object):
    // before the first and after each, on the parsing thread, which the
    // callback may hold up.
    using Progress = std::function<void(size_t done, size_t steps)>;
    void setProgress(Progress progress) { progress_ = std::move(progress); }

private:
    class Parser;
    const ComponentRegistry& registry_;
    const Layers& layers_;
    std::filesystem::path contentRoot_;
    Progress progress_;
};

} // namespace dusk
