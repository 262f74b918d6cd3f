#pragma once

#include "core/ShotTarget.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class Animator;
class MeshRenderer;
class NavMeshAgent;
class SceneObject;
}

// The side creature (tagged "Buny"): shot with the shotgun it dies, stops
// wandering, and leaves its body and a reward object.
class BunyQuest : public ShotTarget {
    DUSK_COMPONENT_OF(BunyQuest, ShotTarget)
public:
    static void describe(dusk::TypeBuilder<BunyQuest>& t);

    void Muerto() override;

    bool isDead() const { return dead_; }

private:
    dusk::Ref<dusk::MeshRenderer> mMesh;
    dusk::Ref<dusk::NavMeshAgent> agent;
    dusk::Ref<dusk::Animator> mAnima;
    dusk::Ref<dusk::SceneObject> patito;
    dusk::Ref<dusk::SceneObject> deadbuny;
    bool dead_ = false;
};
