#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Singleton.h"

class PlayerStart;

namespace veldrift {

class CamController;

// The game scene's core: when the scene loads it creates the run-time
// objects from its templates in a fixed order, so that each one finds the
// singletons created before it, then hands over to the game manager and the
// house set-up. It also puts the player on the two spawn points.
class VelCore : public dusk::Component, public dusk::Singleton<VelCore> {
    DUSK_COMPONENT(VelCore)
public:
    static void describe(dusk::TypeBuilder<VelCore>& t);

    void awake() override;

    void initialize();
    void ColocaPlayer();
    void Reload();
    void Sotano();

    dusk::ObjectTemplate eventSystemTemplate;
    dusk::ObjectTemplate InteractionTemplate;
    dusk::ObjectTemplate InGameHud;
    dusk::ObjectTemplate MenuPausa;
    // What the player is built from; once built, `livePlayer` is the player
    // that the spawn operations move.
    dusk::ObjectTemplate ThePlayer;
    dusk::ObjectTemplate inputManagerTemplate;
    bool initialized = false;
    dusk::Ref<PlayerStart> puntoIni;
    dusk::Ref<PlayerStart> inidSotano;

    dusk::Ref<dusk::SceneObject> livePlayer;

private:
    dusk::SceneObject* create(const dusk::ObjectTemplate& source, const char* what);
    // Sets up what was just created from a template; `what` names it when
    // the template does not carry it.
    void initializeCreated(dusk::SceneObject* made, const char* what);
    // The camera controller; a warning names the skipped `operation` when there is none.
    CamController* cameraFor(const char* operation) const;
    void placePlayer(const PlayerStart& spawn, bool turnCamera);
    void switchOffPlayerControl();
};

} // namespace veldrift
