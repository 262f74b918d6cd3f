/*
 * Turns scene JSON into a SceneDesc, checking keys, types and ranges on the way. A parse first
 * gathers the raw templates from the included files and from the scene itself, then turns each
 * into a description, and finally reads the root objects, which may build on those templates.
 * Templates are parsed on demand, so their order in the files does not matter. The first problem
 * ends the parse with a LoadError that names the file and the place in it.
 */
#include "platform/scene/SceneFile.h"

#include <cmath>
#include <set>

#include "platform/base/ContentJson.h"
#include "platform/base/JsonErrorText.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Layers.h"
#include "platform/base/LoadError.h"

namespace dusk {

using nlohmann::json;

namespace {

// No coordinate, angle or scale in a scene file lies beyond this.
constexpr float kWorldLimit = 100000.0f;

json readJson(const std::filesystem::path& file) { return readContentJson(file, file.string()); }

// parseObject refuses a key that is not listed here, so a misspelt one is an error instead of
// being silently dropped. A new key needs an entry here as well as the code that reads it.
const std::set<std::string, std::less<>> kObjectKeys{"name", "tag", "layer", "active", "position", "rotation",
                                                      "scale", "components", "children", "template"};
const std::set<std::string, std::less<>> kComponentKeys{"type", "enabled", "fields"};

} // namespace

// One parse: the file's templates (parsed on first use), then its objects.
class SceneFile::Parser {
public:
    Parser(const SceneFile& owner, std::string file) : owner_(owner), file_(std::move(file)) {}

    SceneDesc run(const json& root) {
        try {
            return read(root);
        } catch (const json::exception& e) {
            fail("/", jsonErrorText(e));
        }
    }

private:
    // The file travels with the template, so an error inside an included template names that file
    // and not the scene.
    struct Raw {
        json value;
        std::string file;
    };

    SceneDesc read(const json& root) {
        if (!root.is_object()) fail("/", "the file must hold a JSON object");
        for (const auto& [key, value] : root.items()) {
            if (key != "scene" && key != "include" && key != "templates" && key != "objects") {
                fail("/", "unknown key '" + key + "'");
            }
        }
        if (root.contains("include")) {
            const json& inc = root["include"];
            if (!inc.is_array()) fail("/", "'include' must be an array of file names");
            for (const json& name : inc) {
                if (!name.is_string()) fail("/", "'include' must be an array of file names");
                // Names are relative to the content root, not to the including file. Only the
                // 'templates' of an included file are read, so an 'include' inside it has no
                // effect.
                const std::filesystem::path path = owner_.contentRoot_ / name.get<std::string>();
                collectTemplates(readJson(path), path.string());
            }
        }
        if (root.contains("templates")) collectTemplates(root, file_);
        const json objects = root.value("objects", json::array());
        // An absent 'objects' counts as an empty array, so a file may hold templates alone.
        if (!objects.is_array()) fail("/", "'objects' must be an array");
        // The work is one step per template and one per root object.
        const size_t steps = raw_.size() + objects.size();
        auto stepDone = [&](size_t done) {
            if (owner_.progress_) owner_.progress_(done, steps);
        };
        stepDone(0);
        for (auto& [name, raw] : raw_) {
            templateDesc(name);
            // Counts the library and not the loop rounds, because one template can pull in others.
            // If A uses B, parsing A stores both and reports 2, and the round for B finds it done
            // and reports 2 again.
            stepDone(library_->entries.size());
        }

        SceneDesc scene;
        scene.file = file_;
        if (root.contains("scene")) {
            if (!root["scene"].is_string()) fail("/", "'scene' must be a string");
            scene.name = root["scene"].get<std::string>();
        }
        for (size_t i = 0; i < objects.size(); ++i) {
            scene.roots.push_back(parseObject(objects[i], "", file_));
            // Continues after the templates: with 3 templates and 4 objects there are 7 steps, and
            // the objects report 4 to 7.
            stepDone(raw_.size() + i + 1);
        }
        scene.templates = library_;
        return scene;
    }

    // Never returns, so callers need no return value after it. Without a file argument the error
    // names the file this parser was created for.
    [[noreturn]] void fail(const std::string& path, const std::string& what, const std::string& file = {}) const {
        throw LoadError((file.empty() ? file_ : file) + ": " + path + ": " + what);
    }

    void collectTemplates(const json& root, const std::string& file) {
        if (!root.is_object() || !root.contains("templates") || !root["templates"].is_object()) {
            fail("/", "expected an object with a 'templates' object", file);
        }
        for (const auto& [name, value] : root["templates"].items()) {
            if (raw_.count(name) != 0) fail("/templates/" + name, "template defined twice", file);
            raw_[name] = Raw{value, file};
        }
    }

    // Returns the finished description, parsing it on first use, or null for an unknown name,
    // which the caller reports because it knows the object that asked. A name still in inProgress_
    // means a cycle: if A has a child built from B and B one built from A, the second request for
    // A fails instead of recursing without end.
    std::shared_ptr<const ObjectDesc> templateDesc(const std::string& name) {
        if (const auto* e = library_->find(name)) return e->desc;
        auto it = raw_.find(name);
        if (it == raw_.end()) return nullptr;
        if (inProgress_.count(name) != 0) fail("/templates/" + name, "template contains itself", it->second.file);
        inProgress_.insert(name);
        auto desc = std::make_shared<ObjectDesc>(parseObject(it->second.value, "", it->second.file));
        inProgress_.erase(name);
        // Stored only after a complete parse, so the library never holds a half-read template.
        library_->entries[name] = TemplateLibrary::Entry{desc, it->second.file};
        return desc;
    }

    // Each part finite and within kWorldLimit.
    glm::vec3 readVec3(const json& v, const std::string& path, const char* key, const std::string& file) const {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            fail(path, std::string("'") + key + "' must be an array of 3 numbers", file);
        }
        const glm::vec3 out{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        // Both limits are allowed: 100000 passes and 100000.5 is refused. The message quotes the
        // JSON value as it was written, not the converted float.
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(out[i]) || std::fabs(out[i]) > kWorldLimit) {
                fail(path, std::string("'") + key + "' holds " + v[static_cast<size_t>(i)].dump() +
                               ", outside -" + std::to_string(static_cast<int>(kWorldLimit)) + ".." +
                               std::to_string(static_cast<int>(kWorldLimit)), file);
            }
        }
        return out;
    }

    // Starts from a copy of the template, if one is named, and lays the object's own keys over it.
    // Name, tag, layer, active flag and the three vectors replace the template's values, while
    // components and children are added to them: a template with 2 children used by an object that
    // lists 1 gives 3.
    ObjectDesc parseObject(const json& v, const std::string& parentPath, const std::string& file) {
        if (!v.is_object()) fail(parentPath + "/?", "an object must be a JSON object", file);
        ObjectDesc desc;
        if (v.contains("template")) {
            const std::string name = v["template"].is_string() ? v["template"].get<std::string>() : "";
            auto source = templateDesc(name);
            const bool named = v.contains("name") && v["name"].is_string();
            const std::string shown = named ? v["name"].get<std::string>() : name;
            if (!source) fail(parentPath + "/" + shown, "unknown template '" + name + "'", file);
            // A copy, so the overrides below do not change the template for its other users.
            desc = *source;
        }
        if (v.contains("name")) {
            if (!v["name"].is_string()) fail(parentPath + "/?", "'name' must be a string", file);
            desc.name = v["name"].get<std::string>();
        }
        // Checked after the template is applied, since the name may come from there. Scene::find
        // splits paths at '/', so an object with a slash in its name could not be reached.
        if (desc.name.empty() || desc.name.find('/') != std::string::npos) {
            fail(parentPath + "/?", "every object needs a name without '/'", file);
        }
        const std::string path = parentPath + "/" + desc.name;
        desc.path = path;
        // Waits until the name is known, so that the message can give the object's full path.
        for (const auto& [key, value] : v.items()) {
            if (kObjectKeys.count(key) == 0) fail(path, "unknown key '" + key + "'", file);
        }
        if (v.contains("tag")) {
            if (!v["tag"].is_string()) fail(path, "'tag' must be a string", file);
            desc.tag = v["tag"].get<std::string>();
        }
        if (v.contains("layer")) desc.layer = readLayer(v["layer"], path, file);
        if (v.contains("active")) {
            if (!v["active"].is_boolean()) fail(path, "'active' must be a bool", file);
            desc.active = v["active"].get<bool>();
        }
        if (v.contains("position")) desc.position = readVec3(v["position"], path, "position", file);
        if (v.contains("rotation")) desc.rotation = readVec3(v["rotation"], path, "rotation", file);
        if (v.contains("scale")) desc.scale = readVec3(v["scale"], path, "scale", file);
        if (v.contains("components")) {
            if (!v["components"].is_array()) fail(path, "'components' must be an array", file);
            for (const json& c : v["components"]) desc.components.push_back(parseComponent(c, path, file));
        }
        if (v.contains("children")) {
            if (!v["children"].is_array()) fail(path, "'children' must be an array", file);
            for (const json& c : v["children"]) desc.children.push_back(parseObject(c, path, file));
        }
        return desc;
    }

    int readLayer(const json& v, const std::string& path, const std::string& file) const {
        if (v.is_number_integer()) {
            const int layer = v.get<int>();
            if (layer < 0 || layer >= Layers::kCount) fail(path, "layer " + std::to_string(layer) + " is outside 0..31", file);
            return layer;
        }
        if (v.is_string()) {
            const int layer = owner_.layers_.byName(v.get<std::string>());
            if (layer < 0) fail(path, "unknown layer '" + v.get<std::string>() + "'", file);
            return layer;
        }
        // Reached by any other type, including a number with a fraction such as 3.5.
        fail(path, "'layer' must be a number or a layer name", file);
    }

    ComponentDesc parseComponent(const json& v, const std::string& path, const std::string& file) const {
        if (!v.is_object() || !v.contains("type") || !v["type"].is_string()) {
            fail(path, "a component needs a \"type\"", file);
        }
        ComponentDesc desc;
        // Kept per component, because an object can mix those of an included template with its
        // own, and the builder reports field errors against this file.
        desc.file = file;
        const std::string type = v["type"].get<std::string>();
        desc.type = owner_.registry_.find(type);
        if (desc.type == nullptr) fail(path, "unknown component type '" + type + "'", file);
        for (const auto& [key, value] : v.items()) {
            if (kComponentKeys.count(key) == 0) fail(path + ": " + type, "unknown key '" + key + "'", file);
        }
        if (v.contains("enabled")) {
            if (!v["enabled"].is_boolean()) fail(path + ": " + type, "'enabled' must be a bool", file);
            desc.enabled = v["enabled"].get<bool>();
        }
        desc.fields = v.value("fields", json::object());
        if (!desc.fields.is_object()) fail(path + ": " + type, "'fields' must be an object", file);
        // Only the names are checked here; the values are checked when the builder applies them.
        // The builder relies on this, as it uses the result of field(name) without testing for
        // null.
        for (const auto& [name, value] : desc.fields.items()) {
            if (desc.type->field(name) == nullptr) fail(path + ": " + type, "unknown field '" + name + "'", file);
        }
        return desc;
    }

    const SceneFile& owner_;
    std::string file_;
    std::map<std::string, Raw, std::less<>> raw_;
    // Names of the templates being parsed right now, from the outermost to the innermost nested
    // one.
    std::set<std::string, std::less<>> inProgress_;
    // Shared with the returned SceneDesc, so the templates outlive the parser.
    std::shared_ptr<TemplateLibrary> library_ = std::make_shared<TemplateLibrary>();
};

SceneFile::SceneFile(const ComponentRegistry& registry, const Layers& layers, std::filesystem::path contentRoot)
    : registry_(registry), layers_(layers), contentRoot_(std::move(contentRoot)) {}

SceneDesc SceneFile::parseFile(const std::filesystem::path& file) const {
    Parser parser(*this, file.string());
    return parser.run(readJson(file));
}

// The file name serves for messages only; the text itself comes from the caller, though its
// includes are still read from the content root.
SceneDesc SceneFile::parseText(std::string_view text, const std::string& fileName) const {
    Parser parser(*this, fileName);
    return parser.run(parseContentJson(text, fileName));
}

} // namespace dusk
