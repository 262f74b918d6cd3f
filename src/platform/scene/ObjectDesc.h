#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace dusk {

struct ComponentType;

// A parsed, checked description of an object tree, as a scene file or a
// template states it. Field values stay JSON until an object is built.
struct ComponentDesc {
    const ComponentType* type = nullptr;
    nlohmann::json fields;
    bool enabled = true;
    std::string file;  // where it was written, for messages
};

struct ObjectDesc {
    std::string name;
    std::string path;  // where it was written, for messages
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees
    glm::vec3 scale{1.0f};
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
};

struct TemplateLibrary {
    struct Entry {
        std::shared_ptr<const ObjectDesc> desc;
        std::string file;
    };
    std::map<std::string, Entry, std::less<>> entries;

    const Entry* find(std::string_view name) const {
        auto it = entries.find(name);
        return it == entries.end() ? nullptr : &it->second;
    }
};

struct SceneDesc {
    std::string name;
    std::string file;
    std::vector<ObjectDesc> roots;
    std::shared_ptr<const TemplateLibrary> templates;
};

} // namespace dusk
