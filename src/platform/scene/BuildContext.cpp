#include "platform/scene/BuildContext.h"

#include "platform/base/LoadError.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

BuildContext::BuildContext(Runtime& runtime, Scene& scene, std::string file,
                           std::shared_ptr<const TemplateLibrary> templates)
    : runtime_(runtime), scene_(scene), file_(std::move(file)), templates_(std::move(templates)) {}

std::string BuildContext::location() const {
    std::string s = file_ + ": " + (objectPath_.empty() ? "/" : objectPath_);
    if (!member_.empty()) s += ": " + member_;
    return s;
}

void BuildContext::fail(std::string_view what) const { throw LoadError(location() + ": " + std::string(what)); }

void BuildContext::setMember(std::string component, std::string field) {
    member_ = field.empty() ? std::move(component) : component + "." + field;
}

void BuildContext::deferReference(std::string path, std::function<std::string(SceneObject*)> apply) {
    pending_.push_back(Pending{std::move(path), location(), current_, std::move(apply)});
}

SceneObject* BuildContext::lookUp(const Pending& p) const {
    if (p.path.front() == '/') {
        if (SceneObject* o = scene_.find(p.path)) return o;
        return runtime_.persistentScene().find(p.path);
    }
    // Relative: from the object carrying the field; "." is that object, ".." its parent.
    Transform* t = p.from != nullptr ? &p.from->transform() : nullptr;
    std::string_view rest = p.path;
    while (t != nullptr && !rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        t = step == ".." ? t->parent() : t->find(step);
    }
    return t != nullptr ? &t->object() : nullptr;
}

void BuildContext::resolveReferences() {
    for (const Pending& p : pending_) {
        SceneObject* target = nullptr;
        if (!p.path.empty()) {
            target = lookUp(p);
            if (target == nullptr) throw LoadError(p.location + ": no object at path '" + p.path + "'");
        }
        const std::string problem = p.apply(target);
        if (!problem.empty()) throw LoadError(p.location + ": " + problem);
    }
    pending_.clear();
}

} // namespace dusk
