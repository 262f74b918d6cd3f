/*
 * Turns the view ray and the buttons into interactions, frame by frame. While play is free, update
 * picks the target or put-back spot in front of the camera, runs the inputs against it, follows a
 * docking in progress and eases the look sensitivity. These steps share the references to target,
 * spot, held object and dock, from which the helpers at the end derive the types. DoInteractAction
 * hands a target to the code for its type, and updateObjectHighlights matches the highlight to
 * what the hand allows. initialize has to run first, since it finds the bag, the HUD, the player
 * and the camera's points.
 */
#include "interaction/InteractionManagerScript.h"

#include <cmath>

#include "core/CamController.h"
#include "core/InputManager.h"
#include "core/VeliPlayer.h"
#include "interaction/DejarObjeto.h"
#include "interaction/EnumName.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionHud.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/ManagerHudLink.h"
#include "interaction/VelInteraccionActivar.h"
#include "ui/VelMenu.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace veldrift {

namespace {
// Ends with an open quote: the warnings in DoInteractAction append the type name and the closing
// quote.
const std::string kUnhandled = "OrvInteractionManagerScript:: Unhandled eInteractionType '";
} // namespace

void InteractionManagerScript::describe(dusk::TypeBuilder<InteractionManagerScript>& t) {
    using M = InteractionManagerScript;
    // The strings are independent of the C++ names: the compiler checks the member pointers but
    // not the text, so renaming a member leaves its registered name as it was.
    t.field("putbackLayerMask", &M::putbackLayerMask)
        .field("interactionLayerMask", &M::interactionLayerMask)
        .field("interactionRange", &M::interactionRange)
        .field("slowMouseOnInteractableObjectHighlight", &M::slowMouseOnInteractableObjectHighlight)
        .field("highlightedMouseSensitivityMultiplier", &M::highlightedMouseSensitivityMultiplier)
        .field("smoothMouseChangeRate", &M::smoothMouseChangeRate)
        .field("thePlayer", &M::thePlayer)
        .field("tossImpulseFactor", &M::tossImpulseFactor)
        .field("myLayerMask", &M::myLayerMask)
        .operation("initialize", &M::initialize)
        .operation("GetHeldObject", &M::GetHeldObject)
        .operation("openMenu", &M::openMenu)
        .operation("closeMenu", &M::closeMenu)
        .operation("SalidaMenu", &M::SalidaMenu)
        .operation("BeginCutscene", &M::BeginCutscene)
        .operation("EndCutscene", &M::EndCutscene)
        .operation("suspendPlayerAndInteraction", &M::suspendPlayerAndInteraction)
        .operation("resumePlayerAndInteraction", &M::resumePlayerAndInteraction)
        .operation("resetPlayerOnReturnToMainMenu", &M::resetPlayerOnReturnToMainMenu)
        .operation("changeMouseSensitivityFromMenu", &M::changeMouseSensitivityFromMenu)
        .operation("refreshAlternateMouseSensitivities", &M::refreshAlternateMouseSensitivities)
        .operation("Levantate", &M::Levantate)
        .operation("unhideAllUI", &M::unhideAllUI)
        .operation("DropHeldObject", &M::DropHeldObject)
        .operation("Depositar", &M::Depositar);
}

void InteractionManagerScript::awake() {
    claimInstance(this, ":: Duplicate instance of OrvInteractionManager, deleting second one.");
}

void InteractionManagerScript::initialize() {
    // start calls this, and it can also be reached through the base class, so later calls must do
    // nothing. The flag is set before the work: a run that finds parts missing logs them and is
    // not repeated.
    if (initialized) return;
    initialized = true;
    inventoryManager = dusk::Ref<InventoryManagerScript>(object().getComponent<InventoryManagerScript>());
    const dusk::SettingsStore* settings = runtime().settings();
    dificil = settings != nullptr ? settings->getInt("Dificil", 0) : 0;
    if (!inventoryManager) {
        dusk::Log::error("OrvInteractionManagerScript:: '" + object().name() +
                         "' has no inventory manager attached; the bag will not work.");
    }
    myHUD = dusk::Ref<InteractionHud>(runtime().findComponent<InteractionHud>());
    if (!myHUD) dusk::Log::error(":: Cannot find instance of HUD!");
    myHUDData = VelHUDData{};
    // A player already set through the thePlayer field wins; the VeliPlayer instance is only the
    // fallback.
    if (!thePlayer && VeliPlayer::Instance() != nullptr) thePlayer = dusk::Ref<dusk::SceneObject>(&VeliPlayer::Instance()->object());
    if (!thePlayer) dusk::Log::error(":: Player could not be found!");

    CamController* cam = CamController::Instance();
    dusk::Transform* camObject = cam != nullptr ? &cam->transform() : nullptr;
    // Looks up a child of the camera controller's transform by position. The order of those
    // children is a contract: swapping two of them raises no error here but exchanges the points.
    // Without a camera controller all four references stay empty and the error below is logged.
    auto point = [camObject](int index) {
        return dusk::Ref<dusk::Transform>(camObject != nullptr ? camObject->child(index) : nullptr);
    };
    interactionObjectPickupLocation = point(0);
    interactionObjectTossLocation = point(1);
    interactionObjectExamineLocation = point(2);
    interactionInventoryLocation = point(3);
    if (!interactionObjectPickupLocation || !interactionObjectTossLocation || !interactionObjectExamineLocation ||
        !interactionInventoryLocation) {
        dusk::Log::error("OrvInteractionManagerScript:: the player or its parts are missing: the camera controller "
                         "needs its hand, toss, examine and storage points as children 0 to 3.");
    }
    // The menu is looked up just for this message; the pointer is not kept.
    if (runtime().findComponent<VelMenu>() == nullptr) {
        dusk::Log::error(":: There is no Menu present in your scene. This will mean openMenu() and closeMenu() won't "
                         "function as expected but the game will still run.");
    }
    rememberStartingMouseSensitivity();
}

void InteractionManagerScript::rememberStartingMouseSensitivity() {
    const dusk::SettingsStore* settings = runtime().settings();
    // One stored number serves both axes, and a missing store or key gives 0. The highlighted
    // value is derived from it: a setting of 2.0 with the default multiplier of 0.05 gives 0.1 on
    // each axis. It has to be derived again whenever the setting or the multiplier changes.
    const float s = settings != nullptr ? settings->getFloat("looksensitivity", 0.0f) : 0.0f;
    startingMouseSensitivity = {s, s};
    highlightedMouseSensitivity = startingMouseSensitivity * highlightedMouseSensitivityMultiplier;
}

// ---------------------------------------------------------------- frame step

void InteractionManagerScript::update() {
    const InputManager* input = InputManager::Instance();
    // The state is tested once per frame, so a menu press that closes the menu here cannot also
    // reach handleInputs and open it again in the same frame. SUSPENDED matches neither branch and
    // leaves just the record to refresh.
    if (currentInteractionState == IN_MENU) {
        if (input != nullptr && input->GetButtonDown(InputManager::INPUT_MENU)) closeMenu();
    } else if (currentInteractionState == FREE) {
        // Looking comes before the inputs, so that a button acts on what is in view this frame and
        // not on the previous target.
        lookForInteractable();
        handleInputs();
        checkDockMovement();
        smoothLookSpeed();
    }
    refreshHUDData();
}

void InteractionManagerScript::lookForInteractable() {
    // The first of two rays. The one for put-back spots is cast only if this one finds no
    // interactable or a docking is running.
    const auto hit = viewRay(interactionRange, static_cast<std::uint32_t>(interactionLayerMask));
    BaseInteraccion* hitInteractable = hit ? hit->object->getComponent<BaseInteraccion>() : nullptr;
    // A docking in progress is treated like a miss, which drops the target for as long as the
    // player is being moved.
    if (dockingInProgress || hitInteractable == nullptr) {
        // The highlight must come off before the reference is cleared, because afterwards lookedAt
        // no longer reaches the old object.
        if (BaseInteraccion* previous = lookedAt()) {
            previous->unHighlightObject();
            currentInteractableObject = nullptr;
        }
        const auto putback = viewRay(interactionRange, static_cast<std::uint32_t>(putbackLayerMask));
        DejarObjeto* spot = putback ? putback->object->getComponent<DejarObjeto>() : nullptr;
        // A put-back spot counts only while something is held; with an empty hand the other branch
        // clears it.
        if (spot != nullptr && currentHeldObject) {
            // The spot must accept this object and be strictly nearer than its own limit: with a
            // limit of 2.0, a hit at 2.0 does not fit and one at 1.9 does.
            const bool fits = spot->putBackMatchesObject(*currentHeldObject) && putback->distance < spot->interactionDistance;
            currentPutbackObject = fits ? dusk::Ref<dusk::SceneObject>(putback->object) : nullptr;
            if (slowMouseOnInteractableObjectHighlight) setMouseSensitivity(highlightedMouseSensitivity);
            updateObjectHighlights();
        } else {
            currentPutbackObject = nullptr;
            updateObjectHighlights();
            // Sets just the goal and the flag; smoothLookSpeed then moves the sensitivity back
            // over the following frames instead of in one jump.
            targetMouseSensitivity = startingMouseSensitivity;
            smoothMouseChange = true;
        }
        return;
    }
    // Runs each frame, for an unchanged target too: the highlight is taken off and
    // updateObjectHighlights puts it back if the rules still allow it. A dock that has become
    // occupied loses its highlight this way.
    if (hit->distance < hitInteractable->getInteractionDistance()) {
        if (BaseInteraccion* previous = lookedAt()) {
            previous->unHighlightObject();
            currentInteractableObject = nullptr;
        }
        currentInteractableObject = dusk::Ref<dusk::SceneObject>(hit->object);
        if (slowMouseOnInteractableObjectHighlight) setMouseSensitivity(highlightedMouseSensitivity);
        // Has to follow the assignment above, since it works on whatever lookedAt returns.
        updateObjectHighlights();
    } else if (BaseInteraccion* previous = lookedAt()) {
        // An interactable was hit but is out of its own reach, so the earlier target is given up
        // and the new one not taken.
        previous->unHighlightObject();
        currentInteractableObject = nullptr;
        updateObjectHighlights();
    }
}

void InteractionManagerScript::handleInputs() {
    const InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    // The checks run in a fixed order and several can fire in one frame, each seeing what the
    // earlier ones left in the hand.
    if (input->GetButtonDown(InputManager::INPUT_INTERACT) && !dockingInProgress) DoInteractAction();
    if (input->GetButtonDown(InputManager::INPUT_DROP) && currentHeldObject) DropHeldObject();
    // Tested afresh because the interact and drop actions above may have changed what is held.
    if (currentHeldObject) {
        carryHeldObject();
        updateObjectHighlights();
    }
    if (input->GetButtonDown(InputManager::INPUT_PUT_IN_INVENTORY) && !dockingInProgress) {
        auto* heldItem = currentHeldObject ? currentHeldObject->getComponent<InteractableInventoryItemScript>() : nullptr;
        auto* lookedItem =
            currentInteractableObject ? currentInteractableObject->getComponent<InteractableInventoryItemScript>() : nullptr;
        // The looked-at item goes before the held one. Holding one item while looking at another
        // puts the looked-at item in the bag and leaves the hand as it is. The object must have
        // the component and also report the type INVENTORY.
        const bool lookingAtItem = lookedItem != nullptr && lookedItem->getInteractionType() == BaseInteraccion::INVENTORY;
        if (lookingAtItem) {
            putObjectIntoInventory(lookedItem, false);
        } else if (heldItem != nullptr && getHeldObjectType() == BaseInteraccion::INVENTORY) {
            putObjectIntoInventory(heldItem, false);
            // Cleared so that the object now in the bag is no longer carried, dropped or used as
            // the held one.
            currentHeldObject = nullptr;
        }
        updateObjectHighlights();
    }
    if (input->GetButtonDown(InputManager::INPUT_CLOSE) && currentDock) {
        const auto* dock = currentDock->getComponent<InteractableDockScript>();
        // The dock itself decides whether leaving is smooth; if its component is gone, smooth is
        // the default.
        UnDockPlayer(dock != nullptr ? dock->SmoothDock() : true);
    }
    if (input->GetButtonDown(InputManager::INPUT_MENU) && !dockingInProgress) openMenu();
}

void InteractionManagerScript::checkDockMovement() {
    if (!dockingInProgress) return;
    if (dockingCompleted()) {
        // Cleared before the finishing calls and whatever the action type, so each movement is
        // finished once and the warning below cannot repeat every frame.
        dockingInProgress = false;
        auto* dock = currentDock ? currentDock->getComponent<InteractableDockScript>() : nullptr;
        // Only undocking clears currentDock, and only after the dock has been told. After docking
        // it stays set: it marks where the player is, and the close action and the HUD record
        // depend on it.
        if (currentDockActionType == ControlPlayer::UNDOCKING) {
            if (dock != nullptr) dock->finishUnDocking();
            currentDock = nullptr;
        } else if (currentDockActionType == ControlPlayer::DOCKING) {
            if (dock != nullptr) dock->finishDocking();
        } else {
            dusk::Log::warning("OrvInteractionManagerScript:: Dock action finished, but was not dock or undock, which "
                               "makes no sense. Did you start a dock using alternate functions?");
        }
        updateObjectHighlights();
        refreshHUDData();
    }
    updateObjectHighlights();
}

void InteractionManagerScript::smoothLookSpeed() {
    InputManager* input = InputManager::Instance();
    if (!smoothMouseChange || input == nullptr) return;
    const glm::vec2 now = input->LookSensitivity();
    // Moves along the straight line to the target by at most rate times frame time, so the speed
    // does not depend on the frame rate. With a rate of 2.0 and a frame of 0.1 s the step is 0.2:
    // from (0.1, 0.1) towards (0.4, 0.5) the distance is 0.5 and the result is (0.22, 0.26).
    const glm::vec2 toTarget = targetMouseSensitivity - now;
    const float step = smoothMouseChangeRate * runtime().time().deltaTime();
    const float remaining = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
    // Landing on the target once it is within one step prevents overshoot, and also a division by
    // zero when it has been reached.
    input->setLookSensitivity(remaining <= step ? targetMouseSensitivity : now + toTarget / remaining * step);
}

// ------------------------------------------------------------ interact action

void InteractionManagerScript::DoInteractAction() {
    const bool holding = static_cast<bool>(currentHeldObject);
    // Putting back takes precedence: with an object in hand and a spot chosen, the looked-at
    // target is not consulted.
    if (holding && currentPutbackObject) {
        Depositar();
        return;
    }
    BaseInteraccion* target = lookedAt();
    if (target == nullptr) return;
    // The target decides whether it can be used with a full hand; the held object is not asked.
    const bool allows = target->interactionsAllowedWhenHoldingObject();
    if (holding && !allows) {
        // Nothing happens, and the highlights are not refreshed.
        switch (target->getInteractionType()) {
        // STATIC still reacts with a full hand, even when the target disallows it. The four types
        // after it are listed so that they stay silent instead of reaching the warning.
        case BaseInteraccion::STATIC: target->interact(); break;
        case BaseInteraccion::ACTIVATE:
        case BaseInteraccion::DOCK:
        case BaseInteraccion::PICKUP:
        case BaseInteraccion::INVENTORY: break;
        default:
            dusk::Log::warning(kUnhandled + enumName(target->getInteractionType()) +
                               "' for object that DOES NOT allow interaction when object being held. No case exists "
                               "to manage this.");
        }
        return;
    }
    switch (target->getInteractionType()) {
    case BaseInteraccion::STATIC: target->interact(); break;
    case BaseInteraccion::ACTIVATE: attemptActivation(&target->object()); break;
    case BaseInteraccion::PICKUP:
        // The reported type and the class are separate things. If they disagree the cast gives
        // null and the press has no effect beyond the highlight refresh.
        if (auto* pickup = dynamic_cast<InteractablePickupScript*>(target)) {
            // There is a single reference for the hand, so the old object has to leave before the
            // new one is taken.
            if (holding) DropHeldObject();
            takeIntoHand(*pickup);
        }
        break;
    case BaseInteraccion::INVENTORY:
        if (auto* item = dynamic_cast<InteractableInventoryItemScript*>(target)) pickUpInventoryItem(*item);
        break;
    case BaseInteraccion::DOCK:
        if (auto* dock = dynamic_cast<InteractableDockScript*>(target)) DockPlayer(*dock);
        break;
    default:
        dusk::Log::warning(holding ? kUnhandled + enumName(target->getInteractionType()) +
                                         "' for object that allows interaction when object being held. No case "
                                         "exists to manage this."
                                   : kUnhandled + enumName(target->getInteractionType()) +
                                         "'. No case exists to manage this (Which might be just fine, depending).");
    }
    updateObjectHighlights();
}

void InteractionManagerScript::takeIntoHand(InteractablePickupScript& pickup) {
    pickup.doPickupPutdown(false);
    pickup.unHighlightObject();
    moveObjectToPlayersHand(&pickup.object());
    // The object is in the hand now and must not remain the target as well.
    currentInteractableObject = nullptr;
    restorePreviousMouseSensitivity(false);
}

void InteractionManagerScript::pickUpInventoryItem(InteractableInventoryItemScript& item) {
    if (!item.pickupPermitted) return;
    // Such an item goes straight to the bag and leaves the hand untouched.
    if (item.directoInventario) {
        putObjectIntoInventory(&item, false);
        item.doPickupPutdown(false);
        return;
    }
    // Called without testing the hand, unlike in handleInputs, so DropHeldObject has to accept an
    // empty one.
    DropHeldObject();
    item.doPickupPutdown(false);
    moveObjectToPlayersHand(&item.object());
    currentInteractableObject = nullptr;
}

void InteractionManagerScript::attemptActivation(dusk::SceneObject* objectToActivate) {
    // Looks for the component on the object rather than relying on its reported type; without it a
    // message is logged and nothing is used up.
    auto* activatable = objectToActivate != nullptr ? objectToActivate->getComponent<VelInteraccionActivar>() : nullptr;
    if (activatable == nullptr) {
        dusk::Log::message("OrvInteractionManagerScript.attemptActivation():: Given non-Activate type object called '" +
                           (objectToActivate != nullptr ? objectToActivate->name() : std::string()) +
                           "'. No activation will take place.");
        return;
    }
    // Null both for an empty hand and for a held object that is no inventory item. The bag pointer
    // can be null too, so checkRequirement has to cope with either.
    const auto* heldItem = currentHeldObject ? currentHeldObject->getComponent<InteractableInventoryItemScript>() : nullptr;
    switch (activatable->checkRequirement(heldItem, inventoryManager.get())) {
    case VelInteraccionActivar::RequirementCheck::NotMet: activatable->failToActivate(); return;
    case VelInteraccionActivar::RequirementCheck::MetInHand:
        // The order matters: the journal entry needs the held object's name and removeHintMarker
        // its first child, so both come before the object is destroyed and the reference cleared.
        dusk::events::itemUsed(runtime().journal(), currentHeldObject->name(), activatable->object().name());
        if (activatable->removeOnUse) {
            removeHintMarker();
            runtime().destroy(currentHeldObject.get());
            currentHeldObject = nullptr;
        }
        break;
    case VelInteraccionActivar::RequirementCheck::MetInInventory:
        // The name is looked up before the items are taken out, while the object can still be
        // found in the bag.
        dusk::events::itemUsed(runtime().journal(), storedItemName(*activatable),
                               activatable->object().name());
        if (activatable->removeOnUse) {
            if (currentHeldObject) removeHintMarker();
            inventoryManager->destroyInventoryItemsOfType(activatable->requiredItemType,
                                                          activatable->requiredInventoryQuantity);
        }
        break;
    case VelInteraccionActivar::RequirementCheck::NotRequired: break;
    }
    // Reached by each outcome except NotMet, which returns above, and only after a required item
    // has been recorded and, with removeOnUse, removed.
    activatable->activate();
}

// The name of the first object in the bag of the type a mechanism asks for
// (a stacked type keeps only a count: then the type's own name).
std::string InteractionManagerScript::storedItemName(const VelInteraccionActivar& activatable) const {
    const auto type = activatable.requiredItemType;
    if (inventoryManager) {
        // The first match in the bag's own order wins, and empty entries are skipped.
        for (const auto& item : inventoryManager->getInventoryItems())
            if (item && item->inventoryItemType == type) return item->object().name();
    }
    return std::string(enumName(type));
}

void InteractionManagerScript::removeHintMarker() {
    // Only the first child is tried as a marker. If there is none, or removeHudIcon does not
    // accept it, nothing is logged.
    dusk::Transform* first = currentHeldObject && currentHeldObject->transform().childCount() > 0
                                 ? currentHeldObject->transform().child(0)
                                 : nullptr;
    // The hint icons' manager keeps the list of hint markers and drops this one.
    if (first != nullptr && runtime().link<ManagerHudLink>().removeHudIcon(first->object())) {
        dusk::Log::message("Este objeto tienen hint");
    }
}

// ------------------------------------------------------------------ highlights

void InteractionManagerScript::updateObjectHighlights() {
    // Highlights depend on two types, held and looked at. Only the current target is touched, so a
    // former target must be unhighlighted before its reference changes.
    const eInteractionType h = getHeldObjectType();
    const eInteractionType l = lookedAtType();
    BaseInteraccion* target = lookedAt();
    // Only pickups and inventory items are expected in the hand. Another type is logged, and the
    // highlights stay as they were.
    if (h != BaseInteraccion::NULL_TYPE && h != BaseInteraccion::PICKUP && h != BaseInteraccion::INVENTORY) {
        dusk::Log::error("OrvInteractionManagerScript.updateControlHints():: Player is holding object of type '" +
                         enumName(h) + "' which is not implemented.");
        return;
    }
    const bool holding = h != BaseInteraccion::NULL_TYPE;
    auto dockFree = [target] {
        const auto* dock = dynamic_cast<const InteractableDockScript*>(target);
        return dock == nullptr || !dock->occupied;
    };
    // Apart from NULL_TYPE and PUT_BACK, the type was read from the target itself, so target
    // cannot be null in those cases. The first two must test it.
    switch (l) {
    case BaseInteraccion::NULL_TYPE:
        if (target != nullptr) target->unHighlightObject();
        break;
    case BaseInteraccion::PUT_BACK:
        if (!holding && target != nullptr) target->unHighlightObject();
        break;
    case BaseInteraccion::STATIC:
    case BaseInteraccion::PICKUP:
        // With a full hand nothing is added, but nothing is removed either: lookForInteractable
        // has already taken the highlight off.
        if (!holding) target->highlightObject();
        break;
    case BaseInteraccion::ACTIVATE:
        if (!holding || target->interactionsAllowedWhenHoldingObject()) target->highlightObject();
        break;
    // Highlighted with a full hand too, since a looked-at item can go into the bag while another
    // is held.
    case BaseInteraccion::INVENTORY: target->highlightObject(); break;
    case BaseInteraccion::DOCK:
        if (dockFree()) target->highlightObject();
        break;
    default: dusk::Log::error("OrvInteractionManagerScript:: Given bad eInteractionType '" + enumName(l) + "'.");
    }
}

// ------------------------------------------------------------------- helpers

void InteractionManagerScript::disableMovement() {
    if (ControlPlayer* player = playerController()) player->disableMovement();
}

void InteractionManagerScript::enableMovement() {
    if (ControlPlayer* player = playerController()) player->enableMovement();
}

void InteractionManagerScript::setPlayerFrozen(bool frozen) {
    if (ControlPlayer* player = playerController()) player->playerFrozen = frozen;
}

// Looked up anew on each call. Null without a player or its ControlPlayer, in which case the three
// methods above do nothing.
ControlPlayer* InteractionManagerScript::playerController() const {
    return thePlayer ? thePlayer->getComponent<ControlPlayer>() : nullptr;
}

BaseInteraccion* InteractionManagerScript::lookedAt() const {
    return currentInteractableObject ? currentInteractableObject->getComponent<BaseInteraccion>() : nullptr;
}

BaseInteraccion* InteractionManagerScript::held() const {
    return currentHeldObject ? currentHeldObject->getComponent<BaseInteraccion>() : nullptr;
}

InteractionManagerScript::eInteractionType InteractionManagerScript::getHeldObjectType() const {
    const BaseInteraccion* h = held();
    // NULL_TYPE stands for an empty hand and also for a held object without a BaseInteraccion, so
    // it does not prove that currentHeldObject is empty.
    return h != nullptr ? h->getInteractionType() : BaseInteraccion::NULL_TYPE;
}

InteractionManagerScript::eInteractionType InteractionManagerScript::lookedAtType() const {
    // The spot hides the target's type here. Code that needs the target's own type goes through
    // lookedAt, as DoInteractAction does.
    if (currentPutbackObject) return BaseInteraccion::PUT_BACK;
    const BaseInteraccion* l = lookedAt();
    return l != nullptr ? l->getInteractionType() : BaseInteraccion::NULL_TYPE;
}

std::optional<dusk::RaycastHit> InteractionManagerScript::viewRay(float length, std::uint32_t mask) const {
    const CamController* cam = CamController::Instance();
    const dusk::Camera* camera = cam != nullptr ? cam->mCamera.get() : nullptr;
    const dusk::Physics* physics = runtime().service<dusk::Physics>();
    // Callers cannot tell a missing camera or physics service from a miss, so either one simply
    // leaves nothing in view.
    if (camera == nullptr || physics == nullptr) return std::nullopt;
    // Half of the width and half of the height: the ray goes through the middle of the view, not
    // through the cursor.
    const dusk::Ray ray = camera->viewportPointToRay({0.5f, 0.5f});
    return physics->rayCast(ray.origin, ray.direction, length, mask);
}

} // namespace veldrift
