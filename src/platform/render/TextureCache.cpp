/*
 * Turns texture names into handles: the first request for a name takes its picture from
 * TextureImages and passes it to the make_ callback, and later requests are answered from the map.
 */
#include "platform/render/TextureCache.h"

#include "platform/render/ProceduralTexture.h"


namespace dusk {

TextureCache::TextureCache(MakeTexture make, std::unique_ptr<TextureImages> images)
    : make_(std::move(make)), images_(std::move(images)) {}

std::string TextureCache::problemWith(const std::string& name, const std::filesystem::path& contentRoot) {
    const TextureName read = readTextureName(name);
    if (read.badSeed) return "'" + name + "': the seed after '#' is not a number";
    if (read.pattern) return {};
    std::error_code ec;
    // With the error_code overload a file system error does not throw; it counts as no such file.
    if (!std::filesystem::is_regular_file(contentRoot / name, ec))
        return "'" + name + "' is neither a pattern (wood, plaster, wallpaper, stone) nor a file of the content folder";
    return {};
}

TextureHandle TextureCache::get(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    Image image;
    TextureHandle handle = images_->take(name, image) ? make_(image) : TextureHandle{};
    // A failed name is stored with its empty handle too, so it is tried and logged once, not on
    // every request.
    textures_.emplace(name, handle);
    return handle;
}

} // namespace dusk
