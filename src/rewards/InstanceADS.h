#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Singleton.h"

namespace dusk {
class Scene;
}

// The reward dispatcher: a continue after a death (kind 1), an item hint
// (kind 2) or a shotgun reload (kind 5), granted at once while a game scene
// is loaded; any other kind is granted as nothing. It lives across scene
// loads and follows them: the scene "Loading" clears the game flag, a game
// scene (any but the main menu and "Loading") sets it.
class InstanceADS : public dusk::Component, public dusk::Singleton<InstanceADS> {
    DUSK_COMPONENT(InstanceADS)
public:
    enum Reward : int { kContinue = 1, kHint = 2, kReload = 5 };

    static void describe(dusk::TypeBuilder<InstanceADS>& t);

    void awake() override;
    void update() override;

    void PideVideoRew(int modoReward);
    void DevuelvePremios();

    bool inGame() const { return enGamePlay; }

private:
    void sceneLoaded(const dusk::Scene& scene);

    int tipoVideo = 0;
    bool enGamePlay = false;
    const dusk::Scene* seen_ = nullptr;
};
