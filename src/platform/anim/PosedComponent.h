#pragma once

#include "platform/anim/PoseDriver.h"
#include "platform/scene/Component.h"

namespace dusk {

// A component the animation system advances while it is enabled.
class PosedComponent : public Component, public PoseDriver {
public:
    explicit PosedComponent(Stage stage) : stage_(stage) {}

    void onEnable() override;
    void onDisable() override;

protected:
    // "Animator on /Creature": how warnings name this component.
    std::string label() const;

private:
    Stage stage_;
};

} // namespace dusk
