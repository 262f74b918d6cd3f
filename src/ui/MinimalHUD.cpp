/*
 * Turns the data in myHUDData into a reticle picture and an interaction icon. initialize() finds
 * the three child images; updateHUD() then shows or hides the reticle and icon, checks what the
 * player holds and lets showLook() choose the icon for the looked-at object. HUDEnabled gates the
 * helpers that show or change the images, but not the one that hides them.
 */
#include "ui/MinimalHUD.h"

#include "interaction/BaseInteraccion.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "ui/InteractionTypeName.h"

#include <string>

namespace veldrift {

void MinimalHUD::describe(dusk::TypeBuilder<MinimalHUD>& t) {
    using M = MinimalHUD;
    t.field("HUDEnabled", &M::HUDEnabled)
        .field("inactiveReticle", &M::inactiveReticle)
        .field("activeReticle", &M::activeReticle)
        .field("interactionIconActivate", &M::interactionIconActivate)
        .field("interactionIconActivateTwoHands", &M::interactionIconActivateTwoHands)
        .field("interactionIconPickup", &M::interactionIconPickup)
        .field("interactionIconHandsFull", &M::interactionIconHandsFull)
        .field("interactionIconPutBack", &M::interactionIconPutBack)
        .field("interactionIconInventory", &M::interactionIconInventory)
        .field("interactionIconStatic", &M::interactionIconStatic)
        .field("interactionIconDock", &M::interactionIconDock)
        .field("unDockbtn", &M::unDockbtn)
        .field("FillQuest", &M::FillQuest)
        .operation("initialize", &M::initialize)
        .operation("hideAllUI", &M::hideAllUI)
        .operation("Desconder", &M::Desconder);
}

namespace {

// Gives an empty reference both when the child is missing and when it has no Image; callers test
// the reference before use.
dusk::Ref<dusk::ui::Image> childImage(const dusk::Transform& at, std::string_view name) {
    const dusk::Transform* child = at.find(name);
    return dusk::Ref<dusk::ui::Image>(child != nullptr ? child->object().getComponent<dusk::ui::Image>() : nullptr);
}

} // namespace

void MinimalHUD::initialize() {
    // A second run would read sceneIcon from an icon that activateReticle() may have changed by
    // then.
    if (initialized) return;
    initialized = true;
    reticle = childImage(transform(), "Reticle");
    interactionIcon = childImage(transform(), "InteractionIcon");
    notificationIcon = childImage(transform(), "NotificationIcon");
    if (!reticle || !interactionIcon || !notificationIcon) {
        dusk::Log::error("MinimalHUD:: UI components are missing under '" + object().name() +
                         "' (Reticle, InteractionIcon, NotificationIcon)");
    }
    // Remembers the picture set in the scene, so that showReticleAndInteractionLabel() can put it
    // back later.
    if (interactionIcon) sceneIcon = interactionIcon->picture;
}

void MinimalHUD::update() {
    VelHud::update();
    // The flag starts true and nothing sets it again, so this hides the notification icon once, on
    // the first update. initialize() must have run by then for the icon to be known.
    if (fadingNotificationText) {
        if (notificationIcon) notificationIcon->object().setActive(false);
        fadingNotificationText = false;
    }
}

void MinimalHUD::Desconder() {
    if (unDockbtn) unDockbtn->setActive(true);
}

void MinimalHUD::activateReticle(dusk::ui::Picture icon) {
    // updateHUD() goes on to showLook() even with the HUD disabled; this check keeps that from
    // turning the icon back on.
    if (!HUDEnabled) return;
    if (reticle) reticle->picture = activeReticle;
    if (interactionIcon) {
        interactionIcon->picture = icon;
        interactionIcon->setEnabled(true);
    }
}

// The reticle stays visible with its inactive picture; only the icon is switched off.
void MinimalHUD::deactivateReticle() {
    if (!HUDEnabled) return;
    if (reticle) reticle->picture = inactiveReticle;
    if (interactionIcon) interactionIcon->setEnabled(false);
}

// Does not check HUDEnabled, because updateHUD() relies on it to hide the images when the HUD is
// disabled.
void MinimalHUD::hideReticleAndInteractionLabel() {
    if (reticle) reticle->setEnabled(false);
    if (interactionIcon) interactionIcon->setEnabled(false);
}

void MinimalHUD::showReticleAndInteractionLabel() {
    if (!HUDEnabled) return;
    if (reticle) reticle->setEnabled(true);
    if (interactionIcon) {
        // Only a starting point: within the same updateHUD() call, showLook() usually replaces
        // this picture or disables the icon.
        interactionIcon->picture = sceneIcon;
        interactionIcon->setEnabled(true);
    }
}

void MinimalHUD::updateHUD() {
    const VelHUDData& d = *myHUDData;
    if (d.dockTransitionHappeningRightNow || !HUDEnabled) {
        hideAllUI();
    } else {
        unhideAllUI();
    }
    // Empty hands, a pickup or an inventory item are the held types handled here. Another type is
    // logged on each call and showLook() is not reached.
    if (d.heldType != BaseInteraccion::NULL_TYPE && d.heldType != BaseInteraccion::PICKUP &&
        d.heldType != BaseInteraccion::INVENTORY) {
        dusk::Log::error("MinimalHUD:: the player holds an object of type '" + interactionTypeName(d.heldType) +
                         "', which the HUD does not show");
        return;
    }
    showLook(d);
}

void MinimalHUD::showLook(const VelHUDData& d) {
    using I = BaseInteraccion;
    const bool empty = d.heldType == I::NULL_TYPE;
    const bool holdingItem = d.heldType == I::INVENTORY;
    switch (d.lookedAtType) {
    case I::NULL_TYPE: deactivateReticle(); break;
    // With a pickup in hand the put-back icon appears, and with empty hands the icon goes off.
    // With an inventory item neither helper runs, so the icon keeps the scene's picture and the
    // reticle its last one.
    case I::PUT_BACK:
        if (empty) {
            deactivateReticle();
        } else if (!holdingItem) {
            activateReticle(interactionIconPutBack);
        }
        break;
    case I::STATIC: activateReticle(interactionIconStatic); break;
    // Only a held inventory item counts as full hands; while a pickup is held, another pickup
    // still gets the normal pickup icon.
    case I::PICKUP: activateReticle(holdingItem ? interactionIconHandsFull : interactionIconPickup); break;
    case I::ACTIVATE:
        // The condition is "empty or allowed". Holding a pickup before an object that does not
        // allow activation gives the two-hands icon; with empty hands the allowed flag does not
        // matter.
        activateReticle(empty || d.lookedAtActivateAllowedWhenHoldingObject ? interactionIconActivate
                                                                            : interactionIconActivateTwoHands);
        break;
    case I::INVENTORY: activateReticle(interactionIconInventory); break;
    case I::DOCK:
        // An occupied dock changes nothing here, so the icon keeps the picture restored by
        // showReticleAndInteractionLabel().
        if (!d.lookedAtDockOccupied) activateReticle(interactionIconDock);
        break;
    default:
        deactivateReticle();
        dusk::Log::error("MinimalHUD:: the looked-at object has the interaction type '" + interactionTypeName(d.lookedAtType) +
                         "', which the HUD does not show");
    }
}

} // namespace veldrift
