// The interaction manager's moves of an object between the world, the hand
// and the bag.

#include "core/CamController.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionLayers.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryConsumer.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/EnumName.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameEvents.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace veldrift {

namespace {

// These layers tell where an object is: the first while it is in the hand or the bag, the second
// once it is tossed or put back.
constexpr const char* kHeldLayer = "ExamineObjects";
constexpr const char* kWorldLayer = "PickupObjects";

// moveToNamedLayer() leaves children alone, so the walk visits each object of the tree itself.
// With an unknown layer name, every object visited logs its own error and keeps its layer.
void moveTreeToLayer(dusk::SceneObject& root, std::string_view layer) {
    moveToNamedLayer(root, layer);
    for (int i = 0; i < root.transform().childCount(); ++i) moveTreeToLayer(root.transform().child(i)->object(), layer);
}

// Every collider of the object and its children, except a character's capsule.
void setTriggers(dusk::SceneObject& root, bool trigger) {
    std::vector<dusk::Collider*> colliders;
    root.getComponentsInChildren(colliders, true);
    for (dusk::Collider* c : colliders) {
        // Colliders already in the wanted state are skipped too, which spares them a needless
        // refreshShape().
        if (dynamic_cast<dusk::CharacterController*>(c) != nullptr || c->isTrigger == trigger) continue;
        c->isTrigger = trigger;
        c->refreshShape();
    }
}

void setKinematic(dusk::SceneObject& object, bool kinematic) {
    if (auto* body = object.getComponent<dusk::Rigidbody>()) body->setKinematic(kinematic);
}

// Blockers a throw may not go into: the scene's default geometry, walls,
// furniture, doors, noisy floors and floors.
bool blocksThrow(int layer) {
    // 18 is the same number as InteractablePickupScript::kNoisyLayer, so the two have to change
    // together.
    return layer == 0 || layer == 14 || layer == 15 || layer == 16 || layer == 18 || layer == 19;
}

} // namespace

// Takes the object out of the physics before it is carried: a kinematic body ignores forces, and
// trigger colliders do not push what they touch. The pickedUp flag and the pickup sound are not
// handled here but in doPickupPutdown().
void InteractionManagerScript::moveObjectToPlayersHand(dusk::SceneObject* go) {
    if (go == nullptr) return;
    setKinematic(*go, true);
    setTriggers(*go, true);
    if (dusk::Transform* hand = interactionObjectPickupLocation.get()) {
        go->transform().setPosition(hand->position());
        go->transform().setParent(hand, true);
    }
    currentHeldObject = dusk::Ref<dusk::SceneObject>(go);
    moveTreeToLayer(*go, kHeldLayer);
    dusk::events::itemTaken(runtime().journal(), go->name());
    auto* item = go->getComponent<InteractableInventoryItemScript>();
    // Such an item is in the hand only for the length of this call. The journal gets itemTaken
    // first and then, if there is an inventory manager, itemStored.
    if (item != nullptr && item->directoInventario) {
        putObjectIntoInventory(item, false);
        currentHeldObject = nullptr;
        dusk::Log::message("guardo en inventario");
    }
}

// Loading uses the normal path, so the restored object gets the same parent, layer and physics
// state, and the journal records it as taken.
void InteractionManagerScript::holdObjectFromGameLoad(InteractablePickupScript* itemToHold) {
    if (itemToHold != nullptr) moveObjectToPlayersHand(&itemToHold->object());
}

// currentHeldObject must be set before the call, since it is dereferenced without a test.
void InteractionManagerScript::carryHeldObject() {
    const dusk::Transform* hand = interactionObjectPickupLocation.get();
    const auto* pickup = currentHeldObject->getComponent<InteractablePickupScript>();
    if (hand == nullptr || pickup == nullptr) return;
    dusk::Transform& t = currentHeldObject->transform();
    // This offset is added along the world axes, while the rotation offset below is multiplied on
    // the right of the hand's rotation and so turns with the hand.
    t.setPosition(hand->position() + pickup->pickupPositionOffset);
    const glm::quat carried = hand->rotation() * dusk::math::fromEuler(pickup->pickupRotationOffset);
    // The position jumps to the hand at once, but the rotation covers only a fraction of the
    // remaining turn per call. With a fraction of 0.5, a 90 degree difference would shrink to 45
    // and then to 22.5.
    t.setRotation(dusk::math::slerp(t.rotation(), carried, kCarryTurnPerFrame));
}

// Reverses moveObjectToPlayersHand(): the object loses its parent, becomes solid and gets a moving
// body again. That has to precede the impulse, which a kinematic body would ignore.
// currentHeldObject is left alone, so a caller that tosses the held object clears it afterwards.
void InteractionManagerScript::tossObject(InteractablePickupScript* pickup) {
    if (pickup == nullptr) return;
    dusk::SceneObject& p = pickup->object();
    p.transform().setParent(nullptr, true);
    setTriggers(p, false);
    setKinematic(p, false);
    const CamController* cam = CamController::Instance();
    const dusk::Camera* camera = cam != nullptr ? cam->mCamera.get() : nullptr;
    const glm::vec3 forward = camera != nullptr ? camera->transform().forward() : p.transform().forward();
    const glm::vec3 from = interactionObjectTossLocation ? interactionObjectTossLocation->position() : p.transform().position();
    // The up offset follows the world's y axis, the other one the direction of the throw. With
    // both at their default of 0.1, a toss point of (0, 1, 0) and a forward of (0, 0, 1), the
    // object starts at (0, 1.1, 0.1).
    p.transform().setPosition(from + glm::vec3(0.0f, 1.0f, 0.0f) * pickup->tossOffsetUp + forward * pickup->tossOffsetForward);
    if (auto* body = p.getComponent<dusk::Rigidbody>()) body->addImpulse(forward * tossImpulseFactor * pickup->tossStrength);
    moveTreeToLayer(p, kWorldLayer);
    // Called last, so that listeners of the drop event find the object already free, solid and
    // back on its world layer.
    pickup->drop();
}

// Unlike Depositar(), this does not ask SePuedeTirar() first, so the object leaves the hand even
// right in front of a wall.
void InteractionManagerScript::DropHeldObject() {
    auto* pickup = currentHeldObject ? currentHeldObject->getComponent<InteractablePickupScript>() : nullptr;
    if (pickup == nullptr) return;
    pickup->doPickupPutdown(false);
    tossObject(pickup);
    currentHeldObject = nullptr;
}

// A current put-back spot takes precedence over a throw, and the object then takes its exact pose.
// Without a spot the object is tossed, or stays in the hand if the throw is blocked.
void InteractionManagerScript::Depositar() {
    auto* pickup = currentHeldObject ? currentHeldObject->getComponent<InteractablePickupScript>() : nullptr;
    if (pickup == nullptr) return;
    if (dusk::SceneObject* spot = currentPutbackObject.get()) {
        pickup->doPickupPutdown(true);
        dusk::Transform& t = currentHeldObject->transform();
        t.setParent(nullptr, true);
        t.setPositionAndRotation(spot->transform().position(), spot->transform().rotation());
        if (auto* body = currentHeldObject->getComponent<dusk::Rigidbody>()) {
            body->setKinematic(true);
            // Clears leftover motion, so the object does not drift off when the pickup's update()
            // later gives the body its esKinematic setting.
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
        moveTreeToLayer(*currentHeldObject, kWorldLayer);
        currentHeldObject = nullptr;
        currentPutbackObject = nullptr;
    } else if (SePuedeTirar()) {
        pickup->doPickupPutdown(false);
        tossObject(pickup);
        currentHeldObject = nullptr;
    }
    updateObjectHighlights();
}

// The ray gets the complement of myLayerMask: a mask of 4 becomes 0xFFFFFFFB, every bit but that
// one. A hit on a layer outside blocksThrow() does not stop the throw. When the answer is false
// the player has already been shown the message, so callers add none.
bool InteractionManagerScript::SePuedeTirar() {
    const auto hit = viewRay(kThrowClearance, ~static_cast<std::uint32_t>(myLayerMask));
    if (hit && blocksThrow(hit->object->layer())) {
        MostrarNoPuedes();
        return false;
    }
    return true;
}

void InteractionManagerScript::MostrarNoPuedes() {
    dusk::Log::message("no lanzar");
    showMessage("nolaunch");
}

void InteractionManagerScript::putObjectIntoInventory(InteractableInventoryItemScript* item, bool /*playSound*/) {
    if (item == nullptr || !inventoryManager) return;
    // Recorded before storeInBag(), because that call may destroy the object.
    dusk::events::itemStored(runtime().journal(), item->object().name());
    storeInBag(*item);
}

// inventoryManager must be set; both callers test it. If the bag accepts the item, the object is
// parked at the storage point and switched off. If not, it is destroyed, so a caller must not use
// the item after this call.
void InteractionManagerScript::storeInBag(InteractableInventoryItemScript& item) {
    dusk::SceneObject& o = item.object();
    if (inventoryManager->addInventoryItem(&item)) {
        setKinematic(o, true);
        setTriggers(o, true);
        if (dusk::Transform* storage = interactionInventoryLocation.get()) {
            o.transform().setPosition(storage->position());
            o.transform().setParent(storage, true);
        }
        moveTreeToLayer(o, kHeldLayer);
        o.setActive(false);
    } else {
        runtime().destroy(&o);
        dusk::Log::message("lo destrue");
    }
}

// An item the bag gave out that can go neither into the world nor into the
// hand goes back into the bag, so nothing is ever lost.
void InteractionManagerScript::returnToInventory(InteractableInventoryItemScript& item) {
    if (!inventoryManager) return;
    item.object().setActive(true);
    // Calls storeInBag() directly instead of putObjectIntoInventory(), so the journal gets no
    // second itemStored for an item that merely came back.
    storeInBag(item);
}

void InteractionManagerScript::dropObjectFromInventory(InteractableInventoryItemScript* itemToDrop) {
    if (itemToDrop == nullptr) {
        dusk::Log::error("OrvInteractionManagerScript.dropObjectFromInventory():: no object was passed to drop.");
        return;
    }
    if (!SePuedeTirar()) {
        returnToInventory(*itemToDrop);
        return;
    }
    // storeInBag() switched the object off, so it has to be active again before it is thrown.
    itemToDrop->object().setActive(true);
    tossObject(itemToDrop);
}

// Frees the hand first, according to what it holds: an inventory item goes into the bag, a plain
// pickup is tossed, and NULL_TYPE needs nothing. If a throw is blocked or the type is not
// supported, the requested item returns to the bag and the held object stays.
void InteractionManagerScript::holdObjectFromInventory(InteractableInventoryItemScript* itemToHold) {
    if (itemToHold == nullptr) return;
    dusk::Log::message("lo cojo");
    const eInteractionType heldType = getHeldObjectType();
    switch (heldType) {
    case BaseInteraccion::INVENTORY:
        putObjectIntoInventory(currentHeldObject->getComponent<InteractableInventoryItemScript>(), false);
        currentHeldObject = nullptr;
        break;
    case BaseInteraccion::PICKUP:
        if (!SePuedeTirar()) {
            returnToInventory(*itemToHold);
            return;
        }
        tossObject(currentHeldObject->getComponent<InteractablePickupScript>());
        currentHeldObject = nullptr;
        break;
    case BaseInteraccion::NULL_TYPE: break;
    default:
        dusk::Log::message("OrvInteractionManagerScript.holdObjectFromInventory():: Asked to hold unsupported type '" +
                           enumName(heldType) + "' object. Nothing will be held.");
        returnToInventory(*itemToHold);
        return;
    }
    itemToHold->object().setActive(true);
    moveObjectToPlayersHand(&itemToHold->object());
}

void InteractionManagerScript::consumeObjectFromInventory(InteractableInventoryItemScript* itemToConsume) {
    if (itemToConsume == nullptr) return;
    if (auto* consumer = itemToConsume->object().getComponent<InventoryConsumer>()) {
        // The item was inactive in the bag, so it is switched on before its consumer runs.
        itemToConsume->object().setActive(true);
        consumer->consumeItem();
        return;
    }
    dusk::Log::error("OrvInteractionManagerScript.consumeObjectFromInventory() asked to consume item '" +
                     itemToConsume->object().name() +
                     "' but this item has no OrvInventoryConsumer attached. Destroying item instead!");
    runtime().destroy(&itemToConsume->object());
}

// Passing null just clears the current object. For a pickup not yet in the hand,
// doPickupPutdown(false) counts as taking it, with sound and event; moving it to the hand is not
// done here.
void InteractionManagerScript::DaleInfoFromHint(dusk::SceneObject* fromHint) {
    currentInteractableObject = dusk::Ref<dusk::SceneObject>(fromHint);
    auto* pickup = fromHint != nullptr ? fromHint->getComponent<InteractablePickupScript>() : nullptr;
    if (pickup == nullptr) return;
    pickup->doPickupPutdown(false);
    pickup->unHighlightObject();
}

} // namespace veldrift
