#pragma once

#include "platform/render/Image.h"
#include "platform/render/RenderHandles.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace dusk {

// Textures by the names materials use: a procedural pattern ("wood",
// "plaster", "wallpaper", "stone", optionally "#seed"), made by our own
// code, or a picture file under the content folder. Each is made once.
// An unknown pattern or unreadable file is logged and gives no texture.
class TextureCache {
public:
    using MakeTexture = std::function<TextureHandle(const Image&)>;

    TextureCache(MakeTexture make, std::filesystem::path contentRoot, int patternSize = 512);

    TextureHandle get(const std::string& name);

    // Why `name` stands for no texture (an unknown pattern, a bad seed, no
    // such file under contentRoot); empty when it stands for one.
    static std::string problemWith(const std::string& name, const std::filesystem::path& contentRoot);

    // The picture a name stands for (false, logged, when there is none).
    bool imageFor(const std::string& name, Image& out) const;

private:
    MakeTexture make_;
    std::filesystem::path contentRoot_;
    int patternSize_;
    std::map<std::string, TextureHandle, std::less<>> textures_;
};

} // namespace dusk
