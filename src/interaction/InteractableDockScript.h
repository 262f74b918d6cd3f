#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "interaction/BaseInteraccion.h"
#include "interaction/TranslatedTerm.h"
#include "platform/scene/GenericEvent.h"

namespace dusk {
class Collider;
}

namespace veldrift {

// A spot where the player sits down or hides: where the player goes, the
// point the view turns to, how far the view may turn from it, and the
// hints for going in and getting out. The interaction manager moves the
// player; the dock keeps its occupied flag, its colliders and its events.
class InteractableDockScript : public BaseInteraccion {
    DUSK_COMPONENT_OF(InteractableDockScript, BaseInteraccion)
public:
    using DockEvent = dusk::GenericEvent;

    static void describe(dusk::TypeBuilder<InteractableDockScript>& t);

    void awake() override;

    bool interactionsAllowedWhenHoldingObject() const override { return canInteractWithWhileHoldingObject; }

    void dock();
    void unDock();
    void finishDocking() { DockFinishedEvent.invoke(); }
    void finishUnDocking() { UnDockFinishedEvent.invoke(); }
    bool isOccupied() const { return occupied; }

    dusk::Transform* DockTransform() const { return myDockTransform.get(); }
    dusk::Transform* FocusTransform() const { return myFocusTransform.get(); }
    glm::vec2 DockedViewLimits() const { return dockedViewLimits; }
    bool SmoothDock() const { return smoothDock; }
    const std::string& DockHintText() const { return dockHintText_.of(runtime(), dockHintText); }
    const std::string& UnDockHintText() const { return unDockHintText_.of(runtime(), unDockHintText); }
    bool Occupied() const { return occupied; }

    bool canInteractWithWhileHoldingObject = true;
    dusk::Ref<dusk::Transform> myDockTransform;
    dusk::Ref<dusk::Transform> myFocusTransform;
    glm::vec2 dockedViewLimits{45.0f, 45.0f};
    bool smoothDock = true;
    std::string dockHintText;
    std::string unDockHintText;
    bool playDockSounds = true;
    // Played at the dock, which is where its own sound source would stand.
    std::string dockingSound;
    std::string unDockingSound;
    bool occupied = false;
    std::vector<dusk::Ref<dusk::Collider>> myColliders;
    DockEvent DockStartedEvent;
    DockEvent DockFinishedEvent;
    DockEvent UnDockStartedEvent;
    DockEvent UnDockFinishedEvent;

private:
    TranslatedTerm dockHintText_;
    TranslatedTerm unDockHintText_;

    void setCollidersEnabled(bool on);
};

} // namespace veldrift
