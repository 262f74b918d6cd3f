#pragma once

#include <string>
#include <vector>

#include "platform/render/MaterialName.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace dusk {
class Animator;
class NavMeshAgent;
}

// The creature of the main menu: it walks a fixed route, and its skin
// buttons step through the four skins, dressing the body, naming the skin
// and storing the choice in "skinoneUsando" for the game (skins 2 and 3
// only once earned; until then the lock marker shows and the stored skin
// stays 0).
class Patrol : public dusk::Component {
    DUSK_COMPONENT(Patrol)
public:
    static constexpr float kStartDelay = 0.25f;
    static constexpr float kNextPointDistance = 0.5f;
    static constexpr int kSkinCount = 4;
    // Tekepor places the creature on this route point.
    static constexpr int kPosePoint = 4;

    static void describe(dusk::TypeBuilder<Patrol>& t);

    void awake() override;
    void update() override;

    void NoStart();
    void Mueve();
    void GotoNextPoint();
    void Tekepor();
    void Skin(bool suma);
    void SetSkin(int cual);
    void UpdateSkin();
    void ResetAllTriggersExcept(const std::string& trigger);

    std::vector<dusk::Ref<dusk::Transform>> points;
    int destPoint = 0;
    dusk::Ref<dusk::NavMeshAgent> agent;
    dusk::Ref<dusk::Animator> mAnim;
    bool canPatrol = false;
    std::string trWalk = "walk";
    std::string trPose = "pose";
    // The body pieces that wear the skin.
    std::vector<dusk::Ref<dusk::MeshRenderer>> miMat;
    dusk::MaterialName m_MainTexture;
    dusk::MaterialName m_Pantera;
    dusk::MaterialName m_Demon;
    dusk::MaterialName m_Cayman;
    int skin = 0;
    int skinshow = 0;
    int skinset = 0;
    dusk::Ref<dusk::SceneObject> locked;
    dusk::Ref<dusk::ui::Text> skin1;
    dusk::Ref<dusk::ui::Text> skin1tip;

private:
    void trigger(const std::string& name);
    void dress(int which);
    void showLabels(int which);
    // Stores `which` when it is earned; otherwise shows the lock and stores 0.
    void storeSkin(int which, bool earned);
};
