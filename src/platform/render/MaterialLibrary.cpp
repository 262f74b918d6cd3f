/*
 * Reads named materials from JSON and keeps them in a map that gives out lasting pointers. Loading
 * hands the file's text to the parser, which builds all entries in a temporary map and adds them
 * to the library only at the end, so a parse error leaves the library as it was. Texture names are
 * checked during parsing but become handles only in bindTextures, which therefore has to run after
 * loading.
 */
#include "platform/render/MaterialLibrary.h"
#include "platform/render/TextureCache.h"

#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace dusk {

namespace {

using nlohmann::json;

// Carries the path of the spot being read, such as "file.json: materials.FloorBoards", so that
// errors name file and entry. fail always throws, so code after a failed check can rely on the
// value's type.
struct Reader {
    std::string where;

    [[noreturn]] void fail(const std::string& what) const { throw LoadError(where + ": " + what); }

    float number(const json& v, const char* key) const {
        if (!v.is_number()) fail(std::string(key) + ": expected a number");
        return v.get<float>();
    }
    template <int N, class V>
    V vector(const json& v, const char* key) const {
        // The length must match exactly: a "colour" of three numbers is refused, not completed
        // with a default alpha.
        if (!v.is_array() || v.size() != N) fail(std::string(key) + ": expected an array of " + std::to_string(N) + " numbers");
        V out;
        for (int i = 0; i < N; ++i) out[i] = number(v[static_cast<std::size_t>(i)], key);
        return out;
    }
    ShaderKind shader(const json& v) const {
        if (v == "Lit") return ShaderKind::Lit;
        if (v == "UnlitTexture") return ShaderKind::UnlitTexture;
        if (v == "LitDarkness") return ShaderKind::LitDarkness;
        fail("shader: expected \"Lit\", \"UnlitTexture\" or \"LitDarkness\"");
    }
};

} // namespace

void MaterialLibrary::load(const std::filesystem::path& file, const std::filesystem::path& contentRoot) {
    std::ifstream in(file);
    if (!in) throw LoadError(file.string() + ": cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    parse(text.str(), file.string(), contentRoot);
}

void MaterialLibrary::parse(std::string_view text, std::string_view fileName, const std::filesystem::path& contentRoot) {
    const json doc = parseContentJson(text, fileName);
    Reader top{std::string(fileName)};
    // The order matters: a const json object must not be indexed by a missing key, so contains
    // comes before the lookup.
    if (!doc.is_object() || !doc.contains("materials") || !doc["materials"].is_object())
        top.fail("expected an object with \"materials\"");

    std::map<std::string, Entry, std::less<>> read;
    for (const auto& [name, desc] : doc["materials"].items()) {
        Reader r{top.where + ": materials." + name};
        if (!desc.is_object()) r.fail("expected an object");
        // Starts from Material's defaults, which remain for every key the entry omits.
        Entry e;
        for (const auto& [key, v] : desc.items()) {
            Reader at{r.where};
            if (key == "shader") e.material.shader = at.shader(v);
            else if (key == "colour") e.material.colour = at.vector<4, glm::vec4>(v, "colour");
            else if (key == "tiling") e.material.tiling = at.vector<2, glm::vec2>(v, "tiling");
            else if (key == "emission") e.material.emission = at.vector<3, glm::vec3>(v, "emission");
            else if (key == "texture") {
                if (!v.is_string()) at.fail("texture: expected a string");
                e.texture = v.get<std::string>();
                // A non-empty answer is the reason for refusal, so a bad name stops the load here,
                // before any texture is resolved.
                if (const std::string problem = TextureCache::problemWith(e.texture, contentRoot); !problem.empty())
                    at.fail("texture: " + problem);
            } else if (key == "floats") {
                if (!v.is_object()) at.fail("floats: expected an object of numbers");
                for (const auto& [prop, value] : v.items()) e.material.setFloat(prop, at.number(value, prop.c_str()));
            } else if (key == "keywords") {
                if (!v.is_array()) at.fail("keywords: expected an array of strings");
                for (const json& k : v) {
                    if (!k.is_string()) at.fail("keywords: expected an array of strings");
                    e.material.enableKeyword(k.get<std::string>());
                }
            } else {
                at.fail("unknown key '" + key + "'");
            }
        }
        read.emplace(name, std::move(e));
    }
    // Reached only when the whole document has parsed. Entries of the same name are replaced;
    // others already in the library stay.
    for (auto& [name, e] : read) add(name, e.material, e.texture);
}

Material* MaterialLibrary::find(std::string_view name) {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second.material;
}

const Material* MaterialLibrary::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second.material;
}

// Assigns into the existing entry, and std::map never moves its nodes, so pointers from find stay
// valid and see the new values. The texture handle is overwritten too, so a re-parsed material
// needs bindTextures again.
Material& MaterialLibrary::add(const std::string& name, const Material& material, std::string texture) {
    Entry& e = entries_[name];
    e.material = material;
    e.texture = std::move(texture);
    return e.material;
}

const std::string& MaterialLibrary::textureOf(std::string_view name) const {
    // Static, so that the reference returned for an unknown name outlives the call.
    static const std::string none;
    auto it = entries_.find(name);
    return it == entries_.end() ? none : it->second.texture;
}

void MaterialLibrary::bindTextures(const std::function<TextureHandle(const std::string&)>& resolve) {
    for (auto& [name, e] : entries_) {
        if (!e.texture.empty()) e.material.texture = resolve(e.texture);
    }
}

} // namespace dusk
