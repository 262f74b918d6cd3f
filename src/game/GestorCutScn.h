#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class ForceLookMe;

// The house's look-at cutscenes: a point takes the player's gaze for two
// seconds, once until the game manager clears `cutsceneHasPlayed` (each day
// start and each cutscene's end). `puntoPadres` is where a noise makes the
// player look.
class GestorCutScn : public dusk::Component {
    DUSK_COMPONENT(GestorCutScn)
public:
    static constexpr float kGazeSeconds = 2.0f;
    static constexpr float kLerpFactor = 5.0f;
    static constexpr float kDelaySeconds = 0.25f;

    static void describe(dusk::TypeBuilder<GestorCutScn>& t);

    void startMyCutscene(ForceLookMe& lookMe);
    void CutsceneRuidoso(ForceLookMe& lookMe) { startMyCutscene(lookMe); }

    bool cutsceneHasPlayed = false;
    dusk::Ref<ForceLookMe> puntoCutscene;
    dusk::Ref<ForceLookMe> puntoPadres;
};
