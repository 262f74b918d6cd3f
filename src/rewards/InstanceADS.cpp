/*
 * Grants rewards to the running game and notes each grant in the journal. PideVideoRew stores the
 * kind and DevuelvePremios hands it to the game manager, the item hints or the shotgun link. The
 * grant depends on enGamePlay, which sceneLoaded keeps current, called from awake for the first
 * scene and from update for later ones.
 */
#include "rewards/InstanceADS.h"

#include "core/ShotgunRewardLink.h"
#include "game/GameGestor.h"
#include "platform/base/Log.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "rewards/AdsGestion.h"

void InstanceADS::describe(dusk::TypeBuilder<InstanceADS>& t) {
    t.operation("PideVideoRew", &InstanceADS::PideVideoRew).operation("DevuelvePremios", &InstanceADS::DevuelvePremios);
}

void InstanceADS::awake() {
    // If the claim fails, the object is not kept across loads and follows no scene from here.
    if (!claimInstance(this)) return;
    runtime().dontDestroyOnLoad(&object());
    sceneLoaded(runtime().activeScene());
}

// Scene loads are noticed by the active scene changing.
void InstanceADS::update() {
    if (&runtime().activeScene() != seen_) sceneLoaded(runtime().activeScene());
}

void InstanceADS::sceneLoaded(const dusk::Scene& scene) {
    seen_ = &scene;
    if (scene.name() == "Loading") enGamePlay = false;
    // "MainMenu" matches neither test, so the flag keeps its value there.
    if (scene.name() != "Loading" && scene.name() != "MainMenu") {
        dusk::Log::message("Entramos en casa");
        enGamePlay = true;
    }
}

void InstanceADS::PideVideoRew(int modoReward) {
    tipoVideo = modoReward;
    DevuelvePremios();
}

void InstanceADS::DevuelvePremios() {
    // Outside a game scene nothing is granted or journaled, though tipoVideo keeps the requested
    // kind.
    if (!enGamePlay) return;
    switch (tipoVideo) {
    case kContinue:
        if (GameGestor* game = GameGestor::Instance()) game->ContinuaVida();
        dusk::events::reward(runtime().journal(), "continue");
        break;
    case kHint:
        dusk::Log::message("video Hint");
        if (auto* hints = runtime().findComponent<veldrift::AdsGestion>()) hints->CompletadoHint();
        dusk::events::reward(runtime().journal(), "hint");
        break;
    case kReload:
        dusk::Log::message("video por Arma");
        runtime().link<ShotgunRewardLink>().ReloadVideo();
        dusk::events::reward(runtime().journal(), "reload");
        break;
    default: break;
    }
}
