/*
 * Declares a component whose update() feeds deltaTime and writes the resulting rate to misFPS.
 */
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk::ui {
class Text;
}

// A frames-per-second readout over a smoothed frame time.
class Frames : public dusk::Component {
    DUSK_COMPONENT(Frames)
public:
    static constexpr float kSmoothing = 0.1f;

    static void describe(dusk::TypeBuilder<Frames>& t);

    void update() override;

    dusk::Ref<dusk::ui::Text> misFPS;
    float deltaTime = 0.0f;

private:
    // No real figure is -1, so the first one is written.
    int shown_ = -1;
};
