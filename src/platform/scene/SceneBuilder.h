#pragma once

#include "platform/scene/ObjectDesc.h"

namespace dusk {

class BuildContext;
class ObjectTemplate;
class Runtime;
class Scene;
class SceneObject;
class Transform;

// Turns checked descriptions into live objects. Building runs no hook: the
// objects, fields and references are all in place (or the build is refused
// and nothing of it remains) before any creation hook sees them.
class SceneBuilder {
public:
    // Builds every root into `scene`; throws LoadError. Each template is also
    // built once on the side and dropped, so a template that could never be
    // instantiated is refused with the scene.
    static void buildScene(Runtime& runtime, const SceneDesc& desc, Scene& scene);

    // Builds a copy of the template into the active scene and wakes it;
    // logs the error and returns null when it cannot be built.
    static SceneObject* instantiate(Runtime& runtime, const ObjectTemplate& source, Transform* parent);

private:
    static SceneObject* buildObject(const ObjectDesc& desc, Scene& scene, Transform* parent, BuildContext& ctx);
    static SceneObject* buildTemplate(Runtime& runtime, const ObjectTemplate& source, Scene& into,
                                      Scene& references, Transform* parent);
};

} // namespace dusk
