#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

class Runtime;
class Scene;
class SceneObject;
class Transform;
struct TemplateLibrary;

// What a field decoder needs while a scene or template is being built: where
// it is (for error messages), how to find templates, and a queue of object
// references resolved once every object of the build exists.
class BuildContext {
public:
    BuildContext(Runtime& runtime, Scene& scene, std::string file, std::shared_ptr<const TemplateLibrary> templates);

    Runtime& runtime() const { return runtime_; }
    const std::shared_ptr<const TemplateLibrary>& templates() const { return templates_; }

    // The location prefix used in every message: "file: /Obj/Path: Type.field".
    std::string location() const;
    [[noreturn]] void fail(std::string_view what) const;

    void setObjectPath(std::string path) { objectPath_ = std::move(path); }
    // The file the next values were written in (a template's, inside a scene).
    void setFile(std::string file) { file_ = std::move(file); }
    void setMember(std::string component, std::string field);
    // The object whose fields are being read; relative paths start there.
    void setCurrentObject(SceneObject* object) { current_ = object; }

    // Queues `path` for resolution; `apply` gets the object (null for an empty
    // path) and returns an error text, or an empty string when it is content.
    void deferReference(std::string path, std::function<std::string(SceneObject*)> apply);
    void resolveReferences();

private:
    struct Pending {
        std::string path;
        std::string location;
        SceneObject* from;
        std::function<std::string(SceneObject*)> apply;
    };
    SceneObject* lookUp(const Pending& p) const;
    static Transform* uniquelyNamed(const std::vector<Transform*>& candidates, std::string_view name,
                                    const Pending& p);
    // Follows `rest` ("A/B", ".", "..") from `t`; null when a step finds nothing.
    static Transform* walk(Transform* t, std::string_view rest, const Pending& p);

    Runtime& runtime_;
    Scene& scene_;
    std::string file_;
    std::shared_ptr<const TemplateLibrary> templates_;
    std::string objectPath_;
    std::string member_;
    SceneObject* current_ = nullptr;
    std::vector<Pending> pending_;
};

} // namespace dusk
