/*
 * Tracks the place a build has reached and settles object references by path afterwards. The
 * setters move the file, object and member along as values are read, and location() joins them
 * into the prefix for errors. deferReference() queues a path, and resolveReferences(), to be
 * called once the objects exist, looks each one up and gives the result to its callback. Failures
 * are thrown as LoadError.
 */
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
    // The location and current object are captured now, because the context will have moved on to
    // other fields by the time the path is resolved.
    pending_.push_back(Pending{std::move(path), location(), current_, std::move(apply)});
}

namespace {
// Cuts the first step off `rest`: "A/B/C" returns "A" and leaves "B/C". Without a slash the whole
// text is the step and `rest` becomes empty, which ends the loop in walk().
std::string_view nextStep(std::string_view& rest) {
    const size_t slash = rest.find('/');
    const std::string_view step = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    return step;
}

std::vector<Transform*> rootsOf(const Scene& scene) {
    std::vector<Transform*> out;
    for (SceneObject* o : scene.roots()) out.push_back(&o->transform());
    return out;
}

std::vector<Transform*> childrenOf(const Transform& t) {
    std::vector<Transform*> out;
    for (int i = 0; i < t.childCount(); ++i) out.push_back(t.child(i));
    return out;
}
} // namespace

// The one candidate named `name`; a path through two of the same name could
// mean either, so it is refused.
Transform* BuildContext::uniquelyNamed(const std::vector<Transform*>& candidates, std::string_view name,
                                       const Pending& p) {
    Transform* found = nullptr;
    int count = 0;
    for (Transform* t : candidates) {
        // An object waiting to be destroyed neither matches nor makes a name ambiguous, so its
        // replacement may carry the same name.
        if (t->object().name() != name || t->object().destroyRequested()) continue;
        if (found == nullptr) found = t;
        ++count;
    }
    if (count > 1) {
        throw LoadError(p.location + ": path '" + p.path + "' is ambiguous: " + std::to_string(count) +
                        " objects there are named '" + std::string(name) + "'");
    }
    return found;
}

Transform* BuildContext::walk(Transform* t, std::string_view rest, const Pending& p) {
    while (t != nullptr && !rest.empty()) {
        const std::string_view step = nextStep(rest);
        // Empty steps, as in "A//B" or a trailing slash, stay on the same object just as "." does.
        if (step.empty() || step == ".") continue;
        t = step == ".." ? t->parent() : uniquelyNamed(childrenOf(*t), step, p);
    }
    return t;
}

SceneObject* BuildContext::lookUp(const Pending& p) const {
    std::string_view rest = p.path;
    Transform* t = nullptr;
    // front() needs a non-empty path; resolveReferences() calls this only for one.
    if (rest.front() == '/') {
        while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        const std::string_view rootName = nextStep(rest);
        t = walk(uniquelyNamed(rootsOf(scene_), rootName, p), rest, p);
        // This runs even if the root was found above but a later step was not, so the whole path
        // is tried again in the persistent scene. An ambiguous name above throws before this
        // point.
        if (t == nullptr) t = walk(uniquelyNamed(rootsOf(runtime_.persistentScene()), rootName, p), rest, p);
    } else {
        // Relative: from the object carrying the field; "." is that object, ".." its parent.
        t = walk(p.from != nullptr ? &p.from->transform() : nullptr, rest, p);
    }
    return t != nullptr ? &t->object() : nullptr;
}

void BuildContext::resolveReferences() {
    for (const Pending& p : pending_) {
        SceneObject* target = nullptr;
        // An empty path is no error here: the callback receives null and decides whether that is
        // acceptable.
        if (!p.path.empty()) {
            target = lookUp(p);
            if (target == nullptr) throw LoadError(p.location + ": no object at path '" + p.path + "'");
        }
        const std::string problem = p.apply(target);
        if (!problem.empty()) throw LoadError(p.location + ": " + problem);
    }
    // Reached only when every reference was applied. A throw above leaves the queue filled, with
    // the earlier callbacks already run.
    pending_.clear();
}

} // namespace dusk
