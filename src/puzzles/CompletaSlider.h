#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk::ui {
class Image;
}

// A stuck door forced by tapping it: the HUD's bar shows the taps still
// needed; when none are left the next tap opens it ("doorOpen") and takes it
// out of interaction.
class CompletaSlider : public dusk::Component {
    DUSK_COMPONENT(CompletaSlider)
public:
    static constexpr int kTaps = 10;

    static void describe(dusk::TypeBuilder<CompletaSlider>& t);

    void start() override;

    void TapSuma();

    int tapsLeft() const { return numTaps; }
    bool isCompleted() const { return completed; }

private:
    void ActionDone();

    int numTaps = kTaps;
    bool completed = false;
    dusk::Ref<dusk::ui::Image> fillDoor;
};
