/*
 * Runs the menu creature's walk and its skin choice. After a short delay NoStart begins the
 * patrol, and update sends the agent to the next point whenever the current one is near; Tekepor
 * halts that loop for a pose and Mueve resumes it. On the skin side, Skin dresses the body and
 * passes the number to SetSkin, which sets the labels, the lock marker and the stored setting. The
 * two sides share no state.
 */
#include "ai/Patrol.h"

#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "core/GameSettings.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

void Patrol::describe(dusk::TypeBuilder<Patrol>& t) {
    t.field("points", &Patrol::points)
        .field("destPoint", &Patrol::destPoint)
        .field("canPatrol", &Patrol::canPatrol)
        .field("trWalk", &Patrol::trWalk)
        .field("trPose", &Patrol::trPose)
        .field("miMat", &Patrol::miMat)
        .field("m_MainTexture", &Patrol::m_MainTexture)
        .field("m_Pantera", &Patrol::m_Pantera)
        .field("m_Demon", &Patrol::m_Demon)
        .field("m_Cayman", &Patrol::m_Cayman)
        .field("skin", &Patrol::skin)
        .field("skinshow", &Patrol::skinshow)
        .field("skinset", &Patrol::skinset)
        .field("locked", &Patrol::locked)
        .field("skin1", &Patrol::skin1)
        .field("skin1tip", &Patrol::skin1tip)
        .operation("NoStart", &Patrol::NoStart)
        .operation("Mueve", &Patrol::Mueve)
        .operation("GotoNextPoint", &Patrol::GotoNextPoint)
        .operation("Tekepor", &Patrol::Tekepor)
        .operation("Skin", &Patrol::Skin)
        .operation("SetSkin", &Patrol::SetSkin)
        .operation("UpdateSkin", &Patrol::UpdateSkin)
        .operation("ResetAllTriggersExcept", &Patrol::ResetAllTriggersExcept);
}

void Patrol::awake() {
    // The stored skin goes back to 0 each time this object wakes, so a choice lasts only until
    // then.
    GameSettings(runtime()).set(settings::skinoneUsando, 0);
    agent = dusk::Ref<dusk::NavMeshAgent>(getComponent<dusk::NavMeshAgent>());
    mAnim = dusk::Ref<dusk::Animator>(object().getComponentInChildren<dusk::Animator>(true));
    if (!agent) dusk::Log::warning("Patrol:: no NavMeshAgent on '" + transform().path() + "'; the showcase stands still");
    if (!mAnim) dusk::Log::warning("Patrol:: no Animator on '" + transform().path() + "'; the showcase is not animated");
    invoke("NoStart", kStartDelay, [this] { NoStart(); });
}

void Patrol::NoStart() {
    skin = GameSettings(runtime()).get(settings::skinoneUsando);
    // Without auto-braking the agent is not told to slow down for each point, which keeps the walk
    // even.
    if (agent) agent->setAutoBraking(false);
    Mueve();
}

// Also the way out of the pose: it undoes both the canPatrol flag and the agent's stop that
// Tekepor set, then heads for the next point.
void Patrol::Mueve() {
    canPatrol = true;
    if (agent) agent->setStopped(false);
    trigger(trWalk);
    GotoNextPoint();
}

void Patrol::GotoNextPoint() {
    if (points.empty()) return;
    // destPoint is authored and can lie outside the route, so a bad value starts again at the
    // first point.
    if (destPoint < 0 || destPoint >= static_cast<int>(points.size())) destPoint = 0;
    const dusk::Transform* point = points[static_cast<size_t>(destPoint)].get();
    if (point == nullptr) {
        dusk::Log::error("Patrol.GotoNextPoint:: '" + transform().path() + "': route point " + std::to_string(destPoint) +
                         " is missing");
    } else if (agent) {
        agent->setDestination(point->position());
    }
    // The index moves on even when the point was missing, so the next call tries the following one
    // instead of sticking. With five points, 4 is followed by 0.
    destPoint = (destPoint + 1) % static_cast<int>(points.size());
}

void Patrol::update() {
    // While a path is pending the remaining distance may not yet belong to the new destination,
    // and reading it could skip a point.
    if (!canPatrol || !agent || agent->pathPending()) return;
    if (agent->remainingDistance() < kNextPointDistance) GotoNextPoint();
}

void Patrol::Tekepor() {
    // The route needs at least five points, since the pose uses index 4. Failing here leaves the
    // walk untouched, as nothing has been changed yet.
    if (points.size() <= static_cast<size_t>(kPosePoint) || !points[kPosePoint]) {
        dusk::Log::error("Patrol.Tekepor:: '" + transform().path() + "': the route needs a point " +
                         std::to_string(kPosePoint) + " to pose at; it has " + std::to_string(points.size()) +
                         " points");
        return;
    }
    // Cleared so that update does not send the creature off again while it poses.
    canPatrol = false;
    // glm takes w first, so this is the identity rotation: the pose faces the same way wherever
    // the walk was heading.
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (agent) {
        agent->setStopped(true);
        // The agent owns the position while it exists, so the jump goes through warp; the
        // transform is set directly only without one.
        agent->warp(points[kPosePoint]->position());
    } else {
        transform().setPosition(points[kPosePoint]->position());
    }
    trigger(trPose);
}

void Patrol::Skin(bool suma) {
    // The remainder of a negative number is negative in C++, hence the added count: stepping back
    // from 0 gives -1, then 3. Stepping on from 3 gives 4, then 0.
    skinshow = ((suma ? skinshow + 1 : skinshow - 1) % kSkinCount + kSkinCount) % kSkinCount;
    dress(skinshow);
    SetSkin(skinshow);
}

// Leaves the body's material and skinshow alone, so a direct call changes the labels and the
// stored choice but not the look. A number outside 0 to 3 is kept in skinset and stores nothing.
void Patrol::SetSkin(int cual) {
    skinset = cual;
    showLabels(cual);
    switch (cual) {
    case 0:
    case 1: storeSkin(cual, true); break;
    case 2: storeSkin(cual, GameSettings(runtime()).get(settings::DemonCollected) == settings::kAllDemons); break;
    case 3: storeSkin(cual, GameSettings(runtime()).get(settings::FinalGo) == settings::kGoodEndingReached); break;
    default: break;
    }
}

// Repeats the last choice, so that a skin earned since then loses its lock and gets stored.
void Patrol::UpdateSkin() { SetSkin(skinset); }

void Patrol::ResetAllTriggersExcept(const std::string& keep) {
    if (!mAnim) return;
    // Clears the other trigger, so a request for walk or pose that was not yet used cannot fire
    // after the newer one.
    for (const std::string* name : {&trWalk, &trPose}) {
        if (*name != keep) mAnim->ResetTrigger(*name);
    }
}

void Patrol::trigger(const std::string& name) {
    if (mAnim) mAnim->SetTrigger(name);
    ResetAllTriggersExcept(name);
}

void Patrol::dress(int which) {
    // The order here fixes the skin numbers and must match the label table and the cases in
    // SetSkin. The index is not checked; Skin passes only 0 to 3.
    const dusk::MaterialName* skins[kSkinCount] = {&m_MainTexture, &m_Pantera, &m_Demon, &m_Cayman};
    const std::string& name = skins[which]->name;
    auto* library = runtime().service<dusk::MaterialLibrary>();
    dusk::Material* material = library != nullptr ? library->find(name) : nullptr;
    // An unknown material changes only the look: Skin still goes on to SetSkin, so labels and
    // stored choice follow the new number.
    if (material == nullptr) {
        dusk::Log::warning("Patrol.Skin:: '" + transform().path() + "': no material '" + name + "' for skin " +
                           std::to_string(which) + "; the body keeps its look");
        return;
    }
    for (const dusk::Ref<dusk::MeshRenderer>& piece : miMat) {
        if (piece) piece->setSharedMaterial(material);
    }
}

void Patrol::showLabels(int which) {
    struct Labels {
        const char* name;
        bool nameIsTerm;
        const char* tipTerm;  // "" shows no tip
    };
    static constexpr Labels kTable[kSkinCount] = {
        {"skinOne", true, ""}, {"SkinTwo", true, "tipB1"}, {"Skin3", true, "tipB2"}, {"Cayman", false, "tipB3"}};
    if (which < 0 || which >= kSkinCount) return;
    const Labels& row = kTable[which];
    if (dusk::ui::Text* label = skin1.get()) {
        if (row.nameIsTerm) label->setTerm(row.name);
        else label->setText(row.name);
    }
    if (dusk::ui::Text* tip = skin1tip.get()) {
        if (*row.tipTerm != '\0') tip->setTerm(row.tipTerm);
        else tip->setText("");
    }
}

void Patrol::storeSkin(int which, bool earned) {
    if (locked) locked->setActive(!earned);
    // Picking a locked skin replaces an earlier choice with 0: with skin 1 stored, stepping to an
    // unearned 2 stores 0.
    GameSettings(runtime()).set(settings::skinoneUsando, earned ? which : 0);
}
