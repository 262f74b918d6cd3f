/*
 * Searches the loaded graphs by exact file name and loads on a miss; returned references survive
 * growth of the list.
 */
#include "ai/AiAssetLibrary.h"

#include "ai/AiGraphLoader.h"

AiGraph& AiAssetLibrary::graph(std::string_view name) {
    for (const auto& loaded : graphs_)
        if (loaded->file == name) return *loaded;
    const std::string file(name);
    graphs_.push_back(AiGraphLoader(kinds_).load(contentRoot_ / file, file));
    return *graphs_.back();
}
