/*
 * Declares the state and operations through which the menu, cutscenes, saved games and the bag
 * steer interaction with the world. currentInteractionState decides how much of the frame step
 * runs, and the references to target, held object, put-back spot and dock carry the situation from
 * one frame to the next. The private steps read and rewrite these references, and myHUDData gives
 * readers a copy of the result. Since the references are public, code that changes one from
 * outside also has to keep highlights and record in step.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include <glm/vec2.hpp>

#include "core/ControlPlayer.h"
#include "core/InitializedByCore.h"
#include "interaction/BaseInteraccion.h"
#include "interaction/InventoryHandOver.h"
#include "interaction/VelHUDData.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"

namespace dusk {
// Enough to declare viewRay; code that calls or defines it needs the complete type.
struct RaycastHit;
}

namespace veldrift {

class DejarObjeto;
class InteractableDockScript;
class InteractableInventoryItemScript;
class InteractablePickupScript;
class InteractionHud;
class InventoryManagerScript;
class VelInteraccionActivar;

// Decides every frame what the player looks at and what the interact, drop,
// put-in-bag, close and menu actions do; moves objects between the world,
// the hand and the bag; docks the player; suspends play for cutscenes and
// the menu; and fills the HUD record at the end of the frame.
class InteractionManagerScript : public dusk::Component,
                                 public dusk::Singleton<InteractionManagerScript>,
                                 public InventoryHandOver,
                                 public InitializedByCore {
    DUSK_COMPONENT(InteractionManagerScript)
public:
    // FREE is the initial state and the only one in which update searches for targets and handles
    // the action buttons. IN_MENU listens for the menu button alone, SUSPENDED for none.
    enum eInteractionState : std::int32_t { FREE = 0, IN_MENU = 1, SUSPENDED = 2 };
    using eInteractionType = BaseInteraccion::eInteractionType;

    static constexpr float kThrowClearance = 0.9f;
    static constexpr float kCarryTurnPerFrame = 0.2f;

    static void describe(dusk::TypeBuilder<InteractionManagerScript>& t);

    void awake() override;
    // Whichever call to initialize comes first does the work; the initialized flag turns the
    // others into no-ops.
    void start() override { initialize(); }
    void update() override;

    void initialize() override;
    // The interact action at once, without the per-frame conditions (touch button).
    void GetHeldObject() { DoInteractAction(); }

    void openMenu();
    void closeMenu();
    void SalidaMenu();
    void BeginCutscene(bool showCursor);
    void EndCutscene(bool hideCursor);
    void suspendPlayerAndInteraction();
    void resumePlayerAndInteraction(bool resetLook);
    void resetPlayerOnReturnToMainMenu();
    void changeMouseSensitivityFromMenu(float sensitivity);
    void refreshAlternateMouseSensitivities();
    // Asks for a smooth undocking whatever the dock prefers, unlike the close action, which
    // follows SmoothDock.
    void Levantate() { UnDockPlayer(true); }
    dusk::SceneObject* getCurrentDockForSaveGame() const { return currentDock.get(); }
    void restoreCurrentDockFromSavedGame(dusk::SceneObject* cd);
    void RestrictPlayerLookFromCurrentView(const glm::vec2&) {}
    void FreePlayerLookFromCurrentViewRestrictions() {}
    // A plain accessor, null when the hand is empty. GetHeldObject, with a capital G, performs the
    // interact action instead.
    dusk::SceneObject* getHeldObject() const { return currentHeldObject.get(); }
    eInteractionType getHeldObjectType() const;
    // Refers to the live record, which changes with each refresh; a caller that needs a snapshot
    // has to copy it.
    const VelHUDData& GetHUDData() const { return myHUDData; }
    void unhideAllUI();
    // Looked-at name and type, put-back spot name, "PUT_BACK", held name and type.
    std::array<std::string, 6> FetchCurrentInteractionDebugData() const;

    // Held objects.
    void DropHeldObject();
    void Depositar();
    void tossObject(InteractablePickupScript* pickup);
    void putObjectIntoInventory(InteractableInventoryItemScript* item, bool playSound);
    void dropObjectFromInventory(InteractableInventoryItemScript* itemToDrop) override;
    void holdObjectFromInventory(InteractableInventoryItemScript* itemToHold) override;
    void consumeObjectFromInventory(InteractableInventoryItemScript* itemToConsume) override;
    void holdObjectFromGameLoad(InteractablePickupScript* itemToHold);
    // Takes an object with no pickup component at hand. A bare nullptr argument would be ambiguous
    // between the two overloads.
    void holdObjectFromGameLoad(dusk::SceneObject* itemToHold) { moveObjectToPlayersHand(itemToHold); }
    void DaleInfoFromHint(dusk::SceneObject* fromHint);

    // Both masks are stored signed and cast to 32 unsigned bits when a ray is cast, which leaves
    // the bits unchanged.
    int putbackLayerMask = 0;
    int interactionLayerMask = 0;
    // Length of both view rays. With the infinite default, only the distance limit of the object
    // that was hit restricts the reach.
    float interactionRange = std::numeric_limits<float>::infinity();
    // Target of the current frame, replaced or cleared by lookForInteractable; the held object
    // below lasts until an action changes it.
    dusk::Ref<dusk::SceneObject> currentInteractableObject;
    dusk::Ref<dusk::SceneObject> currentHeldObject;
    dusk::Ref<dusk::SceneObject> currentPutbackObject;
    dusk::Ref<dusk::Transform> interactionObjectPickupLocation;
    dusk::Ref<dusk::Transform> interactionObjectExamineLocation;
    dusk::Ref<dusk::Transform> interactionObjectTossLocation;
    dusk::Ref<dusk::Transform> interactionInventoryLocation;
    bool examiningObject = false;
    bool cameraZoomedIn = false;
    bool slowMouseOnInteractableObjectHighlight = true;
    // Takes effect only when highlightedMouseSensitivity is derived from it, so changing it later
    // does nothing until that happens again.
    float highlightedMouseSensitivityMultiplier = 0.05f;
    // The value here is a placeholder until initialize derives the real one from the stored
    // setting.
    glm::vec2 highlightedMouseSensitivity{0.4f, 0.4f};
    glm::vec2 startingMouseSensitivity{0.0f};
    glm::vec2 targetMouseSensitivity{0.0f};
    bool smoothMouseChange = false;
    // Sensitivity units per second: at 2.0, a change of length 0.5 takes a quarter of a second.
    float smoothMouseChangeRate = 2.0f;
    dusk::Ref<dusk::SceneObject> thePlayer;
    float tossImpulseFactor = 2.5f;
    // Stays set while the player is docked, not just during the movement, and is cleared when an
    // undocking finishes.
    dusk::Ref<dusk::SceneObject> currentDock;
    bool dockingInProgress = false;
    // Tells checkDockMovement which finishing call to make, so it must be DOCKING or UNDOCKING
    // whenever dockingInProgress is set.
    ControlPlayer::ePlayerDockingState currentDockActionType = ControlPlayer::IDLE;
    dusk::Ref<InventoryManagerScript> inventoryManager;
    dusk::Ref<InteractionHud> myHUD;
    VelHUDData myHUDData;
    eInteractionState currentInteractionState = FREE;
    bool initialized = false;
    int dificil = 0;
    int myLayerMask = 0;

private:
    void lookForInteractable();
    void handleInputs();
    void checkDockMovement();
    void smoothLookSpeed();

    void DoInteractAction();
    void takeIntoHand(InteractablePickupScript& pickup);
    void pickUpInventoryItem(InteractableInventoryItemScript& item);
    void attemptActivation(dusk::SceneObject* objectToActivate);
    void removeHintMarker();
    std::string storedItemName(const VelInteraccionActivar& activatable) const;
    void setInteractionState(eInteractionState newState);
    void updateObjectHighlights();
    void refreshHUDData();
    void rememberStartingMouseSensitivity();
    void setMouseSensitivity(const glm::vec2& sensitivity);
    void restorePreviousMouseSensitivity(bool smoothTransition);
    void disableMovement();
    void enableMovement();
    void setPlayerFrozen(bool frozen);
    void DockPlayer(InteractableDockScript& dock);
    void UnDockPlayer(bool smoothDock);
    bool dockingCompleted() const;
    void tellTouchActionsSeated(bool seated);
    void tellHud(eInteractionState state);

    void moveObjectToPlayersHand(dusk::SceneObject* go);
    void carryHeldObject();
    bool SePuedeTirar();
    void MostrarNoPuedes();
    void showMessage(const std::string& term);
    void returnToInventory(InteractableInventoryItemScript& item);
    // Into the bag without a word to the journal (an item that never left it).
    void storeInBag(InteractableInventoryItemScript& item);

    ControlPlayer* playerController() const;
    eInteractionType lookedAtType() const;
    BaseInteraccion* lookedAt() const;
    BaseInteraccion* held() const;
    std::optional<dusk::RaycastHit> viewRay(float length, std::uint32_t mask) const;
};

} // namespace veldrift

template <>
struct dusk::EnumTraits<veldrift::InteractionManagerScript::eInteractionState> {
    // Listed in the order of the enumerator values 0 to 2. A new state needs its name at the
    // matching place and a larger array size.
    static constexpr std::array<std::string_view, 3> names{"FREE", "IN_MENU", "SUSPENDED"};
};
