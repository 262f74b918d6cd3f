/*
 * Creates each object in a fixed order: transform, active flag, components with their fields, then
 * children. References are resolved only when the whole set exists, so one may point to an object
 * described later. Hooks stay off during all of this, and instantiate wakes the finished copy
 * itself. Failures travel as LoadError, which a template build uses to remove its partial objects.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/base/JsonErrorText.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/scene/BuildContext.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/base/LoadError.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

namespace {
// Keeps the runtime from waking components while a build is under way.
class BuildScope {
public:
    explicit BuildScope(Runtime& r) : runtime_(r) { runtime_.beginBuild(); }
    // Runs on an exception as well, so a refused build does not leave waking blocked.
    ~BuildScope() { runtime_.endBuild(); }

private:
    Runtime& runtime_;
};
// A collider on an object scaled to zero (by itself or a parent) has no shape.
void requireVolume(const Transform& t, const std::string& type, BuildContext& ctx) {
    // The scale includes the parents', so the object must already be attached and scaled. A single
    // zero axis, as in (1, 0, 2), is enough to refuse it.
    const glm::vec3 scale = t.lossyScale();
    if (scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f) return;
    ctx.setMember(type, {});
    ctx.fail("the object's scale " + vectorText(scale) + " leaves its shape no volume");
}
} // namespace

SceneObject* SceneBuilder::buildObject(const ObjectDesc& desc, Scene& scene, Transform* parent, BuildContext& ctx) {
    SceneObject* o = scene.createObject(desc.name);
    o->setTag(desc.tag);
    o->setLayer(desc.layer);
    Transform& t = o->transform();
    if (parent != nullptr) t.setParent(parent, false);
    t.setLocalPosition(desc.position);
    t.setLocalRotation(math::fromEuler(desc.rotation));
    t.setLocalScale(desc.scale);
    o->setActive(desc.active);
    ctx.setObjectPath(desc.path);
    ctx.setCurrentObject(o);
    for (const ComponentDesc& cd : desc.components) {
        // Adding wakes nothing during a build, so the enabled flag and the fields are in place
        // before awake can read them.
        Component* c = o->addComponent(cd.type->create(), cd.type->hooks);
        c->enabled_ = cd.enabled;
        ctx.setFile(cd.file);
        for (const auto& [name, value] : cd.fields.items()) {
            ctx.setMember(cd.type->name, name);
            try {
                cd.type->field(name)->apply(*c, value, ctx);
            } catch (const nlohmann::json::exception& e) {
                // A value of the wrong JSON type is reported through the context, which already
                // knows the file, object and field.
                ctx.fail(jsonErrorText(e));
            }
        }
        if (cd.type->needsVolume) requireVolume(t, cd.type->name, ctx);
        ctx.setMember({}, {});
    }
    for (const ObjectDesc& child : desc.children) buildObject(child, scene, &t, ctx);
    return o;
}

void SceneBuilder::buildScene(Runtime& runtime, const SceneDesc& desc, Scene& scene) {
    BuildScope scope(runtime);
    BuildContext ctx(runtime, scene, desc.file, desc.templates);
    for (const ObjectDesc& root : desc.roots) buildObject(root, scene, nullptr, ctx);
    ctx.resolveReferences();
    if (!desc.templates) return;
    // The scratch objects are never woken, and the scene frees them when it goes out of scope.
    // References are still looked up in the real scene.
    Scene scratch(runtime, "template check");
    for (const auto& [name, entry] : desc.templates->entries) {
        buildTemplate(runtime, ObjectTemplate(name, desc.templates), scratch, scene, nullptr);
    }
}

SceneObject* SceneBuilder::buildTemplate(Runtime& runtime, const ObjectTemplate& source, Scene& into,
                                         Scene& references, Transform* parent) {
    BuildContext ctx(runtime, references, source.file(), source.library());
    const int before = into.objectCount();
    try {
        SceneObject* root = buildObject(source.desc(), into, parent, ctx);
        ctx.resolveReferences();
        return root;
    } catch (const LoadError&) {
        into.eraseCreatedSince(before);
        throw;
    }
}

SceneObject* SceneBuilder::instantiate(Runtime& runtime, const ObjectTemplate& source, Transform* parent) {
    if (!source.valid()) {
        Log::error("Instantiate: the template '" + source.name() + "' does not exist");
        return nullptr;
    }
    // A copy below a parent joins that parent's scene, so the tree does not span two scenes.
    Scene& scene = parent != nullptr ? parent->object().scene() : runtime.activeScene();
    SceneObject* root = nullptr;
    try {
        BuildScope scope(runtime);
        root = buildTemplate(runtime, source, scene, scene, parent);
    } catch (const LoadError& e) {
        Log::error(e.what());
        return nullptr;
    }
    // Must follow the end of the build scope, since activateObject returns at once while a build
    // is counted. Under an inactive parent the copy stays asleep.
    runtime.awakeTree(*root);
    return root;
}

} // namespace dusk
