#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/render/ProceduralTexture.h"

#include <charconv>

namespace dusk {

TextureCache::TextureCache(MakeTexture make, std::filesystem::path contentRoot, int patternSize)
    : make_(std::move(make)), contentRoot_(std::move(contentRoot)), patternSize_(patternSize) {}

bool TextureCache::imageFor(const std::string& name, Image& out) const {
    std::string_view pattern = name;
    std::uint32_t seed = 1;
    if (auto hash = name.find('#'); hash != std::string::npos) {
        pattern = std::string_view(name).substr(0, hash);
        const char* first = name.data() + hash + 1;
        const char* last = name.data() + name.size();
        auto [end, error] = std::from_chars(first, last, seed);
        if (error != std::errc() || end != last) {
            Log::error("TextureCache: texture '" + name + "': the seed after '#' is not a number");
            return false;
        }
    }
    for (TexturePattern p : {TexturePattern::Wood, TexturePattern::Plaster, TexturePattern::Wallpaper, TexturePattern::Stone}) {
        if (pattern == texturePatternName(p)) {
            out = generateTexture(p, patternSize_, seed);
            return true;
        }
    }
    return loadImageFile((contentRoot_ / name).string(), out);
}

TextureHandle TextureCache::get(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    Image image;
    TextureHandle handle = imageFor(name, image) ? make_(image) : TextureHandle{};
    textures_.emplace(name, handle);
    return handle;
}

} // namespace dusk
