#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ai/AiGraph.h"
#include "ai/AiKindRegistry.h"

// The creature graphs the running game holds, one per file, loaded on first
// use and kept until the game ends: scene reloads and new days reuse the
// same assets, so their run-time changes last. Set it on the runtime as a
// service; a scene that names a graph refuses to load without it.
class AiAssetLibrary {
public:
    explicit AiAssetLibrary(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

    AiKindRegistry& kinds() { return kinds_; }

    // `name` is relative to the content root ("ai/creature.json"). Throws
    // dusk::LoadError when the file is missing or broken; a refused file is
    // read again on the next request.
    AiGraph& graph(std::string_view name);

private:
    std::filesystem::path contentRoot_;
    AiKindRegistry kinds_;
    std::vector<std::unique_ptr<AiGraph>> graphs_;
};
