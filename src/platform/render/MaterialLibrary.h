#pragma once

#include "platform/render/Material.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace dusk {

// The game's shared materials by name, read from a content file:
//
// { "materials": {
//     "FloorBoards": { "shader": "Lit", "colour": [1, 1, 1, 1], "texture": "wood#2",
//                      "tiling": [0.5, 0.5], "emission": [0, 0, 0],
//                      "floats": { "_Glossiness": 0.4 }, "keywords": ["_SPECULARHIGHLIGHTS_OFF"] } } }
//
// "shader" is "Lit", "UnlitTexture" or "LitDarkness". A texture is one of
// our procedural patterns ("wood", "plaster", "wallpaper", "stone", with an
// optional "#seed") or a picture file under the content folder. Renderers
// point at these materials, so changing one (the darkness swap) shows on
// every renderer that uses it. Entries never move once added.
class MaterialLibrary {
public:
    // Replaces nothing on failure: throws LoadError naming the file and the
    // entry. Texture names are checked against contentRoot's files.
    void load(const std::filesystem::path& file, const std::filesystem::path& contentRoot);
    void parse(std::string_view text, std::string_view fileName, const std::filesystem::path& contentRoot);

    Material* find(std::string_view name);
    const Material* find(std::string_view name) const;
    // Adds or replaces the entry `name` and returns the stored material.
    Material& add(const std::string& name, const Material& material, std::string texture = {});
    const std::string& textureOf(std::string_view name) const;

    // Gives each material with a texture name the handle `resolve` returns.
    void bindTextures(const std::function<TextureHandle(const std::string&)>& resolve);

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Material material;
        std::string texture;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace dusk
