#pragma once

#include <vector>

#include "core/GestorIALink.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/Transform.h"

class StateController;

// The enemy manager: the one door through which the rest of the game talks
// to the creature (the day's start, noises, hiding, the kitchen escape, the
// flashlight, the end of the game). It provides itself as the GestorIALink.
class GestorIA : public dusk::Component, public GestorIALink, public dusk::Singleton<GestorIA> {
    DUSK_COMPONENT(GestorIA)
public:
    // The creature stands listening this long before it walks to a noise.
    static constexpr float kListenPause = 1.0f;
    // After the kitchen escape the creature's sight comes back this much later.
    static constexpr float kKitchenBlindness = 2.0f;
    static constexpr float kPoseAfterLosingPlayer = 2.0f;
    // The sight range while the flashlight is off.
    static constexpr int kDarkSight = 1;

    static void describe(dusk::TypeBuilder<GestorIA>& t);

    void awake() override;

    void StartParty() override;
    void Investigando(dusk::Transform& quienPos) override;
    bool PuedeEsconderse() const override { return mePuedoEsconde; }
    void PermiteEsconderse(bool puede) override { mePuedoEsconde = puede; }
    void PierdePlayer() override;
    void ReanudaPlayer() override;
    void Vetecocina(dusk::Transform& destino) override;
    void FlashOff(bool encendida) override;
    void FinJuego() override;
    bool persiguiendo() const { return mePuedoEsconde; }
    dusk::Routine DespuesDePos();

    // Authored.
    std::vector<dusk::Ref<dusk::Transform>> wayPointList;
    dusk::Ref<StateController> controller;
    dusk::Ref<dusk::Transform> posIniPatrol;
    bool puedeInvestigar = true;
    bool puedePatrol = true;

    // The player may hide now: the creature is not on to them.
    bool mePuedoEsconde = false;

private:
    int statsSight() const;
    dusk::Routine sightBackLater();
};
