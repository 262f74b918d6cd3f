#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "ai/AiGraphRef.h"
#include "ai/CurveDefaults.h"
#include "ai/EnemyStats.h"
#include "ai/RagDollElement.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavTypes.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class AnimController;
class BasePuerta;
class JumpScare;
class State;
class WayPoint;

namespace dusk {
class Animator;
class BoxCollider;
class OffMeshLink;
}

namespace veldrift {
class ControlPlayer;
}

// Runs the creature's state graph. Every frame the current state's actions
// run and its transitions are evaluated; a handful of outside events force
// a state (a new day, a noise, a kill, a shot). Entering a state restarts
// its clock and switches speed, animation and music for chase, patrol and
// pose. The graph itself is content: `graph` names its file.
class StateController : public dusk::Component {
    DUSK_COMPONENT(StateController)
public:
    static constexpr int kHighestDifficulty = 3;
    // Below this speed the agent counts as moving for the stuck flag.
    static constexpr float kMovingSpeed = 0.5f;

    static void describe(dusk::TypeBuilder<StateController>& t);

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onTriggerEnter(dusk::Collider& other) override;
    void onTriggerExit(dusk::Collider& other) override;

    void SetupAI();
    void TransitionToState(State* nextState);
    bool CheckIfCountDownElapsed(float duration);
    void OnExitState();
    void SoloCinematico();
    void FinPoseMuevete();
    void AttackActivado(bool reset);
    void Investiga(dusk::Transform& punto);
    void DetenteAgent();
    void PlayerInCrouch(bool isSit);
    float GetDistancePlayer(const glm::vec3& transfom1, const glm::vec3& transform2) const;
    // The kill: the scare starts, and once it has played the creature is
    // sent home and the player dies.
    void DaleKill();
    void Reactiva();

    // Moving between the networks, paths, doors and getting unstuck.
    void Viajando();
    void CalculatePath(const glm::vec3& targetPosition);
    void AbrePuerta();
    void ReactivaAbrir();
    void CheckStuck();

    // The authored graph file and its waypoints in this scene.
    AiGraphRef graph;

    float mSpeed = 0.0f;
    State* currentState = nullptr;
    State* remainState = nullptr;
    State* prevState = nullptr;
    EnemyStats* enemyStats = nullptr;
    std::vector<EnemyStats*> statsGoul;
    dusk::Ref<dusk::Transform> eyes;
    dusk::Ref<dusk::Transform> hombroIZdo;
    dusk::Ref<dusk::Transform> hombroDcho;
    int lookRange = 0;
    dusk::Ref<dusk::Transform> cintura;
    dusk::Ref<dusk::Transform> cuello;
    dusk::Ref<dusk::NavMeshAgent> agent;
    std::vector<dusk::Ref<dusk::Transform>> WayPointBase;
    std::vector<dusk::Ref<dusk::Transform>> WpSuelo;
    std::vector<dusk::Ref<dusk::Transform>> WpTecho;
    dusk::Ref<WayPoint> thisWaypoint;
    float waitInPose = 0.0f;
    dusk::Ref<dusk::Transform> pointInvest;
    bool invertido = false;
    bool investigando = false;
    int nextWayPoint = 0;
    glm::vec3 chaseTarget{0.0f};
    float stateTimeElapsed = 0.0f;
    State* StAttack = nullptr;
    State* StInvest = nullptr;
    State* StChase = nullptr;
    State* StPatrol = nullptr;
    State* StCinema = nullptr;
    State* StPose = nullptr;
    State* StSaltos = nullptr;
    bool golpeando = false;
    bool atacando = false;
    dusk::Ref<dusk::SceneObject> gameCamera;
    // The door being opened.
    dusk::Ref<BasePuerta> puertaVista;
    bool isOpening = false;
    // The jump scare, the creature's own when not named.
    dusk::Ref<JumpScare> mJump;
    // The creature's animation driver, found on its object when it is
    // created, and the animation state machine of its body.
    dusk::Ref<AnimController> animCtrl;
    dusk::Ref<dusk::Animator> animator;
    bool aiActive = false;
    float angularSpeed = 5.0f;
    bool hasFiredOne = false;
    // The player's movement controller, found when the scene starts.
    dusk::Ref<veldrift::ControlPlayer> dizCtrlPlay;
    bool playerDetected = false;
    int dificil = 0;
    dusk::NavMeshLinkInfo data;
    glm::vec3 endPos{0.0f};
    glm::vec3 initPos{0.0f};
    glm::quat iniRota{1.0f, 0.0f, 0.0f, 0.0f};
    float elapsedTime = 0.0f;
    float timeJump = 1.0f;
    float timeDown = 1.0f;
    dusk::Curve rotaLerpBajada = flatCurve();
    dusk::Curve lerpBajada = flatCurve();
    dusk::Curve rotaLerpSube = jumpDefaultCurve();
    dusk::Curve lerpSubida = jumpDefaultCurve();
    bool camaralenta = false;
    float destz = -180.0f;
    float destzSuelo = 180.0f;
    glm::quat targetRota{1.0f, 0.0f, 0.0f, 0.0f};
    bool navegandoLink = false;
    bool isBusy = false;
    dusk::Ref<dusk::SceneObject> doll;
    glm::vec3 endPosDoll{0.0f};
    glm::vec3 initPosDoll{0.0f};
    // The two links between the floor and the ceiling networks.
    dusk::Ref<dusk::OffMeshLink> navTunel;
    dusk::Ref<dusk::OffMeshLink> navTunel2;
    bool cantReturn = true;
    bool ghoulSit = false;
    bool estaEnMesa = false;
    bool stucked = false;

    // Shot down and back up (StateControllerRagdoll.cpp). The bodies on the
    // bones are kinematic while the clips move them and fall limp when shot.
    void Disparado();
    void ActRagDoll();
    void SetKinematic(bool newValue);
    std::vector<RagDollElement> ragdollJoints;
    dusk::Ref<dusk::BoxCollider> trapoBox;
    dusk::Ref<dusk::SceneObject> blockTRapo;
    bool cogidoTrapo = false;

private:
    void bindGraph();
    void setCurrentState(State* next);
    int storedDifficulty() const;
    void setMusic(bool persiguiendo);
    void setFloorLinks(bool open);
    // Home, on the network the creature stands on.
    void warpHome();
    // The kill's end for the player.
    void playerDies();
    bool onLink() const;
    const EnemyStats& stats() const;
    void faceTravelDirection();
    void takeOverLink();
    void startLinkJump(const std::string& tag);
    dusk::Routine traverseLink();
    dusk::Routine openDoor();
    void swingDoor();
    dusk::Routine recoverFromStuck();
    bool movingForStuck() const;
    void playAtCreature(const char* sound);
    static void describeRagdoll(dusk::TypeBuilder<StateController>& t);
    dusk::Routine Revivir();
};
