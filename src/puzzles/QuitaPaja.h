#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace dusk::ui {
class Image;
}

// A pile of straw cleared by using it ten times: each use freezes the
// player for a second while the pile shrinks by a tenth of its full size,
// with the HUD's bar filling; at the tenth the pile is gone.
class QuitaPaja : public dusk::Component {
    DUSK_COMPONENT(QuitaPaja)
public:
    static constexpr int kUses = 10;

    static void describe(dusk::TypeBuilder<QuitaPaja>& t);

    void start() override;

    void ReduceMonton();

    int usesLeft() const { return numTaps; }
    bool isBusy() const { return busy; }

private:
    void FabriCando();
    dusk::Routine ScaleDownAnimation(float time);

    int numTaps = kUses;
    bool busy = false;
    dusk::Ref<dusk::ui::Image> fillDoor;
};
