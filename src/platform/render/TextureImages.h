#pragma once

#include "platform/base/GeneratedCache.h"
#include "platform/render/Image.h"

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dusk {

// The pictures behind texture names: a procedural pattern ("wood",
// "plaster", "wallpaper", "stone", optionally "#seed") or a picture file
// under the content folder. Patterns are read from the disk cache when a
// cache folder is given, or made and written there; a stale or damaged
// cache file is made again, never used.
//
// start() makes a list of pictures on worker threads while the caller goes
// on with other work (shader compiles, the font); take() hands one over,
// waiting for the workers first.
class TextureImages {
public:
    // An empty cache folder keeps nothing on disk.
    TextureImages(std::filesystem::path contentRoot, std::filesystem::path cacheFolder = {}, int patternSize = 512);
    ~TextureImages();
    TextureImages(const TextureImages&) = delete;
    TextureImages& operator=(const TextureImages&) = delete;

    static std::filesystem::path defaultCacheFolder() { return GeneratedCache::userFolder("textures"); }

    void start(std::vector<std::string> names);

    // The picture for a name (false, logged, when there is none). A started
    // name is handed over once; later or other names are made at once.
    bool take(const std::string& name, Image& out);

private:
    struct Made {
        std::optional<Image> image;
        std::string problem;  // why there is no picture
        std::string notice;   // a cache file that was refused and made again
    };
    Made make(const std::string& name) const;
    bool pattern(const std::string& name, Made& made) const;
    void finish();

    std::filesystem::path contentRoot_;
    std::optional<GeneratedCache> cache_;
    int patternSize_;
    std::vector<std::string> names_;
    std::vector<Made> made_;
    std::vector<std::jthread> workers_;
};

} // namespace dusk
