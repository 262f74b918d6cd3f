#pragma once

#include "platform/render/RenderHandles.h"
#include "platform/render/TextureImages.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace dusk {

// Textures by the names materials use (see TextureImages for the names),
// each made once from its picture. An unknown pattern or unreadable file is
// logged and gives no texture.
class TextureCache {
public:
    using MakeTexture = std::function<TextureHandle(const Image&)>;

    TextureCache(MakeTexture make, std::unique_ptr<TextureImages> images);

    TextureHandle get(const std::string& name);

    // Why `name` stands for no texture (an unknown pattern, a bad seed, no
    // such file under contentRoot); empty when it stands for one.
    static std::string problemWith(const std::string& name, const std::filesystem::path& contentRoot);

private:
    MakeTexture make_;
    std::unique_ptr<TextureImages> images_;
    std::map<std::string, TextureHandle, std::less<>> textures_;
};

} // namespace dusk
