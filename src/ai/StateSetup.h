#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class StateController;

// Picks the creature's stats by difficulty when the scene starts, from
// three stats of its graph named here: the easy ones for levels 0 and 1,
// the normal ones for 2, the extreme ones for 3. Only the stats in force
// change; the sight range waits for the next day's start.
class StateSetup : public dusk::Component {
    DUSK_COMPONENT(StateSetup)
public:
    static void describe(dusk::TypeBuilder<StateSetup>& t);

    void awake() override;
    void start() override;

    std::string easyStats;
    std::string normalStats;
    std::string extremStats;
    dusk::Ref<StateController> mStateCtrl;
};
