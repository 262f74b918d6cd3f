#pragma once

#include "core/GestorMapa.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class SceneObject;
class TimelinePlayer;
}
class CineBrain;

// The set-up of the second map: its own intro film (faded in from black),
// then the first day.
class GesCarCeel : public GestorMapa {
    DUSK_COMPONENT_OF(GesCarCeel, GestorMapa)
public:
    static void describe(dusk::TypeBuilder<GesCarCeel>& t);

    void InicioCasa() override;
    void OnFinishIntro() override;
    void ComienzaCasa() override;

    dusk::Ref<dusk::TimelinePlayer> cineIntro;
    dusk::Ref<dusk::TimelinePlayer> cineFinTv;
    dusk::Ref<CineBrain> mBrain;
    dusk::Ref<dusk::SceneObject> roomDoor;
    int jugadas = 0;
};
