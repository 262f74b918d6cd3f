#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/render/ProceduralTexture.h"

#include <charconv>
#include <optional>

namespace dusk {

TextureCache::TextureCache(MakeTexture make, std::filesystem::path contentRoot, int patternSize)
    : make_(std::move(make)), contentRoot_(std::move(contentRoot)), patternSize_(patternSize) {}

namespace {

// A name of one of our patterns: the pattern and its seed.
struct PatternName {
    std::optional<TexturePattern> pattern;  // empty: a picture file
    std::uint32_t seed = 1;
    bool badSeed = false;
};

PatternName readPatternName(const std::string& name) {
    PatternName read;
    std::string_view pattern = name;
    if (auto hash = name.find('#'); hash != std::string::npos) {
        pattern = std::string_view(name).substr(0, hash);
        const char* first = name.data() + hash + 1;
        const char* last = name.data() + name.size();
        auto [end, error] = std::from_chars(first, last, read.seed);
        read.badSeed = error != std::errc() || end != last;
    }
    for (TexturePattern p : {TexturePattern::Wood, TexturePattern::Plaster, TexturePattern::Wallpaper, TexturePattern::Stone}) {
        if (pattern == texturePatternName(p)) read.pattern = p;
    }
    return read;
}

} // namespace

std::string TextureCache::problemWith(const std::string& name, const std::filesystem::path& contentRoot) {
    const PatternName read = readPatternName(name);
    if (read.badSeed) return "'" + name + "': the seed after '#' is not a number";
    if (read.pattern) return {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(contentRoot / name, ec))
        return "'" + name + "' is neither a pattern (wood, plaster, wallpaper, stone) nor a file of the content folder";
    return {};
}

bool TextureCache::imageFor(const std::string& name, Image& out) const {
    const PatternName read = readPatternName(name);
    if (read.badSeed) {
        Log::error("TextureCache: texture '" + name + "': the seed after '#' is not a number");
        return false;
    }
    if (read.pattern) {
        out = generateTexture(*read.pattern, patternSize_, read.seed);
        return true;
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
