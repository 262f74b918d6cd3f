/*
 * Drives the creature: each frame, update runs the current state and then checks whether the agent
 * stands still or has reached an off-mesh link. The order of setup matters: awake finds the
 * components and copies the graph's states, start picks the stats by difficulty, and SetupAI
 * places the creature and turns aiActive on. State changes go through TransitionToState, which
 * adds speed, animation and music to the bare change. The flags aiActive, atacando and golpeando
 * decide between them whether the creature thinks or a kill is under way.
 */
#include "ai/StateController.h"

#include <algorithm>
#include <cstdio>

#include "ai/AiGraph.h"
#include "ai/AnimController.h"
#include "ai/JumpScare.h"
#include "ai/State.h"
#include "ai/WayPoint.h"
#include "core/CamController.h"
#include "core/ControlPlayer.h"
#include "core/GameGestorLink.h"
#include "core/GestorArmaLink.h"
#include "core/VelCore.h"
#include "core/Salud.h"
#include "core/VeliPlayer.h"
#include "game/SoundManager.h"
#include "interaction/AnimaSalto.h"
#include "platform/base/Log.h"
#include "core/GameSettings.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"

namespace {

// %g drops trailing zeros, so 2.5 prints as 2.5 and 3.0 as 3.
std::string formatNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string formatPoint(const glm::vec3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

} // namespace

void StateController::describe(dusk::TypeBuilder<StateController>& t) {
    t.field("graph", &StateController::graph)
        .field("mSpeed", &StateController::mSpeed)
        .field("eyes", &StateController::eyes)
        .field("hombroIZdo", &StateController::hombroIZdo)
        .field("hombroDcho", &StateController::hombroDcho)
        .field("cintura", &StateController::cintura)
        .field("cuello", &StateController::cuello)
        .field("angularSpeed", &StateController::angularSpeed)
        .field("timeJump", &StateController::timeJump)
        .field("timeDown", &StateController::timeDown)
        .field("camaralenta", &StateController::camaralenta)
        .field("destz", &StateController::destz)
        .field("destzSuelo", &StateController::destzSuelo)
        .field("doll", &StateController::doll)
        .field("navTunel", &StateController::navTunel)
        .field("navTunel2", &StateController::navTunel2)
        .field("cantReturn", &StateController::cantReturn)
        .field("mJump", &StateController::mJump)
        .operation("SetupAI", &StateController::SetupAI)
        .operation("OnExitState", &StateController::OnExitState)
        .operation("SoloCinematico", &StateController::SoloCinematico)
        .operation("FinPoseMuevete", &StateController::FinPoseMuevete)
        .operation("AttackActivado", &StateController::AttackActivado)
        .operation("DetenteAgent", &StateController::DetenteAgent)
        .operation("PlayerInCrouch", &StateController::PlayerInCrouch)
        .operation("DaleKill", &StateController::DaleKill)
        .operation("Reactiva", &StateController::Reactiva)
        .operation("Viajando", &StateController::Viajando)
        .operation("AbrePuerta", &StateController::AbrePuerta)
        .operation("ReactivaAbrir", &StateController::ReactivaAbrir)
        .operation("CheckStuck", &StateController::CheckStuck);
    describeRagdoll(t);
}

void StateController::awake() {
    agent = dusk::Ref<dusk::NavMeshAgent>(getComponent<dusk::NavMeshAgent>());
    animCtrl = dusk::Ref<AnimController>(getComponent<AnimController>());
    if (!mJump) mJump = dusk::Ref<JumpScare>(getComponent<JumpScare>());
    animator = dusk::Ref<dusk::Animator>(object().getComponentInChildren<dusk::Animator>(true));
    bindGraph();
    // A creature that starts on the ceiling drops before it ever climbed:
    // the body's place to come back to is where it was authored.
    if (doll) initPosDoll = doll->transform().localPosition();
}

// The graph's forced states, stats and curves become this creature's.
void StateController::bindGraph() {
    const AiGraph* g = graph.graph;
    // Returning here leaves StPose null, which makes SetupAI return before it turns aiActive on.
    if (g == nullptr) {
        dusk::Log::error("StateController:: no graph on '" + transform().path() + "'; the creature will not think");
        return;
    }
    remainState = g->forced.remainState;
    StAttack = g->forced.StAttack;
    StInvest = g->forced.StInvest;
    StChase = g->forced.StChase;
    StPatrol = g->forced.StPatrol;
    StCinema = g->forced.StCinema;
    StPose = g->forced.StPose;
    StSaltos = g->forced.StSaltos;
    statsGoul = g->statsGoul;
    // Waypoints belong to the scene, so they come from the reference and not from the graph's
    // content.
    WpTecho = graph.WpTecho;
    WpSuelo = graph.WpSuelo;
    rotaLerpBajada = g->rotaLerpBajada;
    lerpBajada = g->lerpBajada;
    rotaLerpSube = g->rotaLerpSube;
    lerpSubida = g->lerpSubida;
}

// Clamps the saved difficulty to a usable level: a stored 7 becomes 3 and -1 becomes 0, each with
// a warning.
int StateController::storedDifficulty() const {
    const int stored = GameSettings(runtime()).get(settings::Dificil);
    if (stored >= 0 && stored <= kHighestDifficulty) return stored;
    dusk::Log::warning("StateController:: stored difficulty " + std::to_string(stored) + " is out of 0..3; using " +
                       std::to_string(std::clamp(stored, 0, kHighestDifficulty)));
    return std::clamp(stored, 0, kHighestDifficulty);
}

void StateController::start() {
    dificil = storedDifficulty();
    invertido = false;
    if (veldrift::CamController* camera = veldrift::CamController::Instance()) {
        gameCamera = dusk::Ref<dusk::SceneObject>(&camera->object());
    }
    // The level is the index itself, so a list that is not empty needs an entry for it. With an
    // empty list enemyStats stays null and stats() answers with defaults.
    if (!statsGoul.empty()) enemyStats = statsGoul[static_cast<size_t>(dificil)];
    // The base list is WpTecho at every difficulty; whether the creature stands on the floor or
    // hangs from the ceiling is settled separately, by invertido.
    WayPointBase = WpTecho;
    if (enemyStats != nullptr) lookRange = enemyStats->lookRange;
    if (agent) {
        // The agent leaves both jobs to the controller: faceTravelDirection turns the body, and
        // takeOverLink decides how a link is crossed.
        agent->setUpdateRotation(false);
        agent->setAutoTraverseOffMeshLink(false);
    }
    if (veldrift::VeliPlayer* player = veldrift::VeliPlayer::Instance()) {
        dizCtrlPlay = dusk::Ref<veldrift::ControlPlayer>(player->getComponent<veldrift::ControlPlayer>());
    }
    if (!animCtrl) dusk::Log::warning("StateController:: no AnimController on the creature; its animations are not driven");
}

void StateController::SetupAI() {
    if (StPose == nullptr || WayPointBase.empty()) return;
    // The harder levels start each day on the ceiling, with the way down closed.
    if (dificil > 1) {
        invertido = true;
        ghoulSit = true;
        setFloorLinks(false);
        if (animCtrl) animCtrl->SetCrouched(true);
        if (animator) {
            animator->SetBool("Suelo", false);
            animator->SetBool("Crouched", true);
        }
    } else {
        invertido = false;
        setFloorLinks(true);
        ghoulSit = false;
        if (animCtrl) animCtrl->SetCrouched(false);
        // A creature that ended the day on a ceiling wakes on the floor: its
        // pose must be the floor's too.
        if (animator) animator->SetBool("Suelo", true);
    }
    // invertido has to be settled by now, because warpHome picks the network from it.
    warpHome();
    thisWaypoint = WayPointBase[0] ? dusk::Ref<WayPoint>(WayPointBase[0]->object().getComponent<WayPoint>()) : nullptr;
    aiActive = true;
    if (agent) {
        agent->setEnabled(true);
        agent->setStopped(false);
    }
    // Entering StPose sets the agent's speed to 0, so the creature stands still even though the
    // agent was just released.
    TransitionToState(StPose);
    playerDetected = false;
    golpeando = false;
    atacando = false;
    investigando = false;
}

// Home is one point for every level: the creature is put on the network
// it stands on, the floor at it or the ceiling above it.
void StateController::warpHome() {
    if (!agent || WayPointBase.empty() || !WayPointBase[0]) return;
    const glm::vec3 home = WayPointBase[0]->position();
    // When warpOnto reports false, a plain warp to the same point is used instead.
    if (!agent->warpOnto(home, invertido ? dusk::NavNetwork::Ceiling : dusk::NavNetwork::Floor)) agent->warp(home);
}

void StateController::update() {
    // Starts the kill once: DaleKill sets golpeando, which keeps this branch from running again on
    // the next frame.
    if (atacando && !golpeando) {
        aiActive = false;
        TransitionToState(StCinema);
        DaleKill();
    }
    if (!aiActive) return;

    // Transitions may replace currentState during this call, so the checks below see the new
    // state.
    if (State* running = currentState) running->UpdateState(*this);

    if (!agent) return;
    const float speed = glm::length(agent->velocity());
    // Standing still raises stucked, except in StCinema and StPose, where it is expected. Only a
    // speed above 0.5 lowers the flag here, so a creature creeping at 0.3 keeps whatever it had.
    if (speed == 0.0f && !stucked && !agent->isOnOffMeshLink()) {
        if (currentState == StCinema || currentState == StPose) return;
        stucked = true;
    }
    if (speed > kMovingSpeed) stucked = false;
    // navegandoLink keeps a crossing from being taken over again on every frame it lasts.
    if (agent->isOnOffMeshLink() && !navegandoLink) takeOverLink();
}

// Asking for remainState changes nothing, not even the clock. Asking for the state already running
// restarts its clock and repeats its entry effects, which openDoor relies on to resume after a
// door.
void StateController::TransitionToState(State* nextState) {
    if (nextState == remainState) return;
    setCurrentState(nextState);
    stateTimeElapsed = 0.0f;
    if (nextState == StChase) {
        if (animCtrl) animCtrl->Correr();
        // On a link the agent keeps the speed chosen for the crossing, such as the slow crawl
        // through a tunnel.
        if (agent && !agent->isOnOffMeshLink()) agent->setSpeed(stats().runSpeed);
        setMusic(true);
        if (agent) agent->setStopped(false);
    }
    if (nextState == StPatrol) {
        if (agent && !agent->isOnOffMeshLink()) agent->setSpeed(stats().walkSpeed);
        ghoulSit = true;
        if (animCtrl) animCtrl->Andar();
        if (agent) agent->setStopped(false);
        setMusic(false);
        if (agent) agent->setSpeed(stats().walkSpeed);
    }
    if (nextState == StPose) {
        ghoulSit = true;
        setMusic(false);
        // Speed 0 holds the agent in place until a later step, such as entering chase or patrol,
        // gives it a speed again.
        if (agent) agent->setSpeed(0.0f);
    }
}

// The one place the current state changes hands without the side effects
// of TransitionToState (link crossings), so every change reaches the journal.
void StateController::setCurrentState(State* next) {
    // Re-entering the same state, or passing null, writes no journal entry.
    const bool changed = next != currentState;
    currentState = next;
    if (changed && next != nullptr) dusk::events::creatureState(runtime().journal(), next->name);
}

// Each call adds the frame's time to the state clock, so it should be asked once a frame: two
// calls in a frame of 0.02 s would count 0.04 s.
bool StateController::CheckIfCountDownElapsed(float duration) {
    stateTimeElapsed += runtime().time().deltaTime();
    return stateTimeElapsed >= duration;
}

void StateController::OnExitState() { stateTimeElapsed = 0.0f; }

void StateController::SoloCinematico() {
    TransitionToState(StCinema);
    // With aiActive off, update no longer runs the state, and lateUpdate puts StCinema back if
    // anything else changes it.
    aiActive = false;
}

// Turns thinking back on without choosing a state: the current one carries on until a transition
// moves it.
void StateController::FinPoseMuevete() {
    aiActive = true;
    if (agent) {
        agent->setSpeed(stats().walkSpeed);
        agent->setStopped(false);
    }
    if (animCtrl) animCtrl->Andar();
}

// update begins a kill only when atacando is set without golpeando, so passing true, which sets
// both, does not begin one.
void StateController::AttackActivado(bool reset) {
    playerDetected = reset;
    golpeando = reset;
    atacando = reset;
    investigando = reset;
}

void StateController::Investiga(dusk::Transform& punto) {
    // A detected player outranks a point to investigate, so a chase is not broken off for it.
    if (playerDetected) return;
    pointInvest = dusk::Ref<dusk::Transform>(&punto);
    const glm::vec3 target = punto.position();
    if (agent) agent->setDestination(target);
    chaseTarget = target;
    TransitionToState(StInvest);
    const float remaining = agent ? agent->remainingDistance() : 0.0f;
    dusk::Log::message("\xC2\xB7y nos queda" + formatNumber(remaining) + "cual es " + punto.object().name() + "destino " +
                       formatPoint(target));
}

void StateController::DetenteAgent() {
    dusk::Log::message("Reset");
    if (!agent) return;
    // The path is dropped and the speed zeroed as well as the agent stopped, so moving again takes
    // a new destination, a speed and a release.
    agent->resetPath();
    agent->setSpeed(0.0f);
    agent->setStopped(true);
}

void StateController::PlayerInCrouch(bool /*isSit*/) {
    dusk::Log::message("Comprobando player");
    if (playerDetected) {
        estaEnMesa = true;
        if (animCtrl) animCtrl->SetCrouched(true);
        ghoulSit = true;
    } else {
        // Only the flag falls here; the crouch itself is left for other steps to end, such as
        // onTriggerExit.
        estaEnMesa = false;
    }
}

// Measures across the ground only: (1, 0, 2) and (4, 3, 6) are 5 apart, from 3 along x and 4 along
// z. Height is left out, so a point straight overhead is at distance 0. Without a player the
// answer is also 0, whatever the points.
float StateController::GetDistancePlayer(const glm::vec3& transfom1, const glm::vec3& transform2) const {
    if (veldrift::VeliPlayer::Instance() == nullptr) return 0.0f;
    return glm::length(glm::vec2(transfom1.x - transform2.x, transfom1.z - transform2.z));
}

void StateController::onTriggerEnter(dusk::Collider& other) {
    if (!other.object().compareTag("Mesa")) return;
    dusk::Log::message("Estamos aun mesa");
    // Entering crouches the creature only while it has detected the player; leaving ends the
    // crouch regardless of detection.
    if (!playerDetected) return;
    if (animCtrl) animCtrl->SetCrouched(true);
    ghoulSit = true;
}

void StateController::onTriggerExit(dusk::Collider& other) {
    if (!other.object().compareTag("Mesa")) return;
    if (animCtrl) animCtrl->SetCrouched(false);
    ghoulSit = false;
    dusk::Log::message("Estamos en mesa");
}

void StateController::DaleKill() {
    // golpeando works as a latch: further calls return here until the flag is cleared, as Reactiva
    // does.
    if (golpeando) return;
    runtime().link<GameGestorLink>().MuestraIconos(false);
    golpeando = true;
    if (agent) {
        agent->setStopped(true);
        agent->setSpeed(0.0f);
        agent->setVelocity(glm::vec3(0.0f));
    }
    if (veldrift::CamController* camera = veldrift::CamController::Instance()) {
        // A window jump under way ends here, without handing play back.
        if (auto* jumps = camera->getComponent<AnimaSalto>()) jumps->TerminaTodo();
        camera->canLook = false;
    }
    if (animCtrl) animCtrl->JumpSCare();
    if (mJump) mJump->Jumpscare1();
    // Thinking stays off while the scare plays; Reactiva, the second half of the kill, turns it
    // back on.
    aiActive = false;
    runtime().link<GestorArmaLink>().DropArma();
}

// Both kill flags must be down before thinking resumes: with atacando still set and golpeando
// cleared, the next update would start another kill.
void StateController::Reactiva() {
    atacando = false;
    if (agent && !WayPointBase.empty() && WayPointBase[0]) {
        const glm::vec3 home = WayPointBase[0]->position();
        agent->setDestination(home);
        chaseTarget = home;
        agent->resetPath();
    }
    if (animCtrl) animCtrl->Parado();
    warpHome();
    if (veldrift::VelCore* core = veldrift::VelCore::Instance()) core->Sotano();
    golpeando = false;
    playerDies();
    aiActive = true;
}

// The player's death: the player's health runs it and tells the game manager.
void StateController::playerDies() {
    veldrift::VeliPlayer* player = veldrift::VeliPlayer::Instance();
    if (veldrift::Salud* health = player != nullptr ? player->getComponent<veldrift::Salud>() : nullptr) {
        health->MueroRestart();
    }
}

void StateController::setMusic(bool persiguiendo) {
    if (SoundManager* sound = SoundManager::Instance()) sound->CambioAudio(persiguiendo);
}

// Callers keep this in step with invertido: open for a creature on the floor, closed for one on
// the ceiling.
void StateController::setFloorLinks(bool open) {
    if (navTunel) navTunel->setActivated(open);
    if (navTunel2) navTunel2->setActivated(open);
}

const EnemyStats& StateController::stats() const {
    // Before the scene starts no difficulty is chosen yet: the plain defaults hold.
    static const EnemyStats kUnchosen;
    // The fallback is static so that the returned reference stays valid after the call.
    return enemyStats != nullptr ? *enemyStats : kUnchosen;
}

// Without an agent this is false, so lateUpdate goes on to faceTravelDirection, which checks for
// the agent itself.
bool StateController::onLink() const { return agent && agent->isOnOffMeshLink(); }
