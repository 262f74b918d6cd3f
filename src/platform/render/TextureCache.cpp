#include "platform/render/TextureCache.h"

namespace dusk {

TextureCache::TextureCache(MakeTexture make, std::unique_ptr<TextureImages> images)
    : make_(std::move(make)), images_(std::move(images)) {}

TextureHandle TextureCache::get(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    Image image;
    TextureHandle handle = images_->take(name, image) ? make_(image) : TextureHandle{};
    textures_.emplace(name, handle);
    return handle;
}

} // namespace dusk
