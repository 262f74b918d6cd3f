/*
 * Turns each VelHUDData record into a reticle picture, a label and control hints. updateHUD first
 * sets visibility, then picks a Look by the held type and has show apply it, while update only
 * animates the label's scale and the notification's colour. The methods share interaccionNumero,
 * which outlives a record: setMouseHints uses it to choose the widgets that get text, and
 * unhideAllUI to choose the ones that are visible. Because visibility is set before show can
 * change the number, a new number affects visibility from the next updateHUD call. initialize has
 * to run first, as it finds the parts and loads the texts.
 */
#include "ui/DefaultHUD.h"

#include "interaction/BaseTouchActions.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/InteractionTypeName.h"

#include <algorithm>
#include <array>
#include <vector>

namespace veldrift {

void DefaultHUD::describe(dusk::TypeBuilder<DefaultHUD>& t) {
    t.field("HUDEnabled", &DefaultHUD::HUDEnabled)
        .field("reticleEnabled", &DefaultHUD::reticleEnabled)
        .field("interactionTextEnabled", &DefaultHUD::interactionTextEnabled)
        .field("controlHintUIEnabled", &DefaultHUD::controlHintUIEnabled)
        .field("notificationUIEnabled", &DefaultHUD::notificationUIEnabled)
        .field("inactiveReticle", &DefaultHUD::inactiveReticle)
        .field("activeReticle", &DefaultHUD::activeReticle)
        .field("unavailableReticle", &DefaultHUD::unavailableReticle)
        .field("interactHint", &DefaultHUD::interactHint)
        .field("dropitemHint", &DefaultHUD::dropitemHint)
        .field("crouch", &DefaultHUD::crouch)
        .field("unDockbtn", &DefaultHUD::unDockbtn)
        .field("unDockHint", &DefaultHUD::unDockHint)
        .field("FillQuest", &DefaultHUD::FillQuest)
        .operation("initialize", &DefaultHUD::initialize)
        .operation("hideAllUI", &DefaultHUD::hideAllUI);
}

namespace {

template <class T>
dusk::Ref<T> childPart(const dusk::Transform& at, std::string_view name) {
    // A missing child and a child without a T both give a null reference, so callers test the
    // result before use.
    const dusk::Transform* child = at.find(name);
    return dusk::Ref<T>(child != nullptr ? child->object().template getComponent<T>() : nullptr);
}

} // namespace

void DefaultHUD::initialize() {
    // Later calls do nothing, which keeps the default notification colour from being read again
    // off a half-faded label.
    if (initialized) return;
    initialized = true;
    findParts();
    if (!HUDEnabled && (reticleEnabled || interactionTextEnabled || controlHintUIEnabled || notificationUIEnabled)) {
        dusk::Log::warning("DefaultHUD:: HUDEnabled is off, so every HUD element stays hidden whatever its own "
                           "setting says");
    }
    if (!interactHint || !unDockHint) dusk::Log::error("DefaultHUD:: the UI hints are missing from '" + object().name() + "'");
    for (UIHint* hint : {interactHint.get(), dropitemHint.get(), unDockHint.get()}) {
        if (hint != nullptr) hint->object().setActive(true);
    }
    if (!reticle || !interactionLabel || !notificationLabel) {
        dusk::Log::error("DefaultHUD:: UI components are missing under '" + object().name() +
                         "' (Reticle, InteractionTextLabel, NotificationLabel)");
    }
    // An element whose setting is off is disabled here once. The hide and show helpers skip such
    // elements, so nothing in them turns it back on.
    if (!reticleEnabled && reticle) reticle->setEnabled(false);
    if (!interactionTextEnabled && interactionLabel) interactionLabel->setEnabled(false);
    interactionLabelLargestScale = glm::vec3(1.2f);
    interactionLabelSmallestScale = glm::vec3(0.0f);
    if (notificationLabel) {
        defaultNotificationColor = notificationLabel->colour;
        // Only alpha differs from the default colour, so the text fades out without changing hue.
        notificationFadeColor = glm::vec4(glm::vec3(defaultNotificationColor), 0.0f);
    }
    lookUpTexts();
    if (auto* canvas = getComponent<dusk::ui::Canvas>()) canvas->setEnabled(false);
}

void DefaultHUD::findParts() {
    reticle = childPart<dusk::ui::Image>(transform(), "Reticle");
    interactionLabel = childPart<dusk::ui::Text>(transform(), "InteractionTextLabel");
    notificationLabel = childPart<dusk::ui::Text>(transform(), "NotificationLabel");
}

void DefaultHUD::lookUpTexts() {
    const dusk::Localization* texts = runtime().localization();
    // With no localization the key itself becomes the text, so a label shows "TipCogerText" and
    // not a blank.
    auto term = [texts](std::string_view key) { return texts != nullptr ? texts->translate(key) : std::string(key); };
    TipActivarText = term("TipActivarText");
    TipCogerText = term("TipCogerText");
    TipDosManosYaText = term("TipDosManosYaText");
    TipDevolverText = term("TipDevolverText");
    TipExaminarText = term("TipExaminarText");
    TipTirarText = term("TipTirarText");
    TipAcercarText = term("TipAcercarText");
    TipLeerText = term("TipLeerText");
    TipDosManosText = term("TipDosManosText");
    TipInventarioText = term("TipInventarioText");
    TipAlmacenarText = term("TipAlmacenarText");
    inventoryHintFromHandPostText = term("inventoryHintFromHandPostText");
    // Shares its key with TipDosManosYaText, so both members hold the same text.
    activateTwoHandsHint = term("TipDosManosYaText");
}

// --- every frame ---

void DefaultHUD::update() {
    VelHud::update();
    if (runtime().input().getKeyUp(dusk::KeyCode::Escape)) {
        dusk::Log::message("desde android");
        if (BaseTouchActions* touch = getComponent<BaseTouchActions>()) {
            touch->DoOpenMenu();
            dusk::Log::message("existe android");
        }
    }
    const float dt = runtime().time().deltaTime();
    easeLabel(dt);
    fadeNotification(dt);
}

void DefaultHUD::easeLabel(float deltaTime) {
    if (!interactionLabel) return;
    dusk::Transform& at = interactionLabel->transform();
    // Each frame covers the fraction k of the distance left. With a factor of 24 and a frame of
    // 1/60 s, k is 0.4, so a label growing from 0 to 1.2 passes 0.48 and then 0.768. The clamp
    // keeps a frame longer than 1/24 s from overshooting the target.
    const float k = std::clamp(interactionLabelScaleChangeFactor * deltaTime, 0.0f, 1.0f);
    at.setLocalScale(at.localScale() + (interactionLabelTargetScale - at.localScale()) * k);
}

void DefaultHUD::fadeNotification(float deltaTime) {
    if (!fadingNotificationText || !notificationLabel) return;
    const float k = std::clamp(0.8f * deltaTime, 0.0f, 1.0f);
    notificationLabel->colour += (notificationFadeColor - notificationLabel->colour) * k;
    // The easing comes ever closer to zero alpha without a clear end, so 0.1 counts as gone; from
    // alpha 1 that takes about 2.9 seconds. The colour is then restored for the next text, which
    // would otherwise start out faded.
    if (notificationLabel->colour.a <= 0.1f) {
        notificationLabel->setText("");
        notificationLabel->colour = defaultNotificationColor;
        fadingNotificationText = false;
    }
}

void DefaultHUD::updateHUD() {
    const VelHUDData& d = *myHUDData;
    // This choice comes before show because both branches also empty the label, and show then
    // writes this record's text into it.
    if (d.dockTransitionHappeningRightNow || manuallyHidingInterface || !HUDEnabled) {
        hideAllUI();
    } else {
        unhideAllUI();
    }
    switch (d.heldType) {
    case BaseInteraccion::NULL_TYPE: show(lookWithEmptyHand(d)); break;
    case BaseInteraccion::PICKUP: show(lookHoldingPickup(d)); break;
    case BaseInteraccion::INVENTORY: show(lookHoldingInventoryItem(d)); break;
    // No Look is applied for other held types, so the routing number and the reticle picture stay
    // as they were.
    default:
        dusk::Log::error("Player is holding object of type '" + interactionTypeName(d.heldType) +
                         "' which is not implemented.");
    }
    // Has to follow show: routing numbers 1 to 4 also write the interact text into the undock
    // widget, and this call replaces it with the undock hint, or with nothing when not docked.
    setDockHint(d.dockedRightNow ? d.currentUndockHint : std::string());
    if (d.examiningObject) {
        setMouseHints("");
        setDockHint("");
        // Examining an object takes the reticle away as well, while zooming in clears only the
        // hints. The next unhideAllUI enables the reticle again if its setting is on.
        if (reticle) reticle->setEnabled(false);
    } else if (d.zoomedIn) {
        setMouseHints("");
        setDockHint("");
    }
}

void DefaultHUD::show(const Look& look) {
    // With routeBefore the new number already steers this record's hint; otherwise the hint still
    // follows the old one. For example, an empty hand turning to an ACTIVATE object while the
    // number is 0 writes the hint to the interact widget alone, and the next record, now under
    // number 3, writes it to all three.
    if (look.routing >= 0 && look.routeBefore) interaccionNumero = look.routing;
    if (look.active) {
        activateReticle(look.interactionString, look.additionalHint);
    } else {
        deactivateReticle();
    }
    setMouseHints(look.hint);
    if (look.routing >= 0 && !look.routeBefore) interaccionNumero = look.routing;
}

void DefaultHUD::InteractionStateChangeTo(int updatedState) {
    if (updatedState == InteractionManagerScript::SUSPENDED) {
        // Hides at once, and the flag makes each following updateHUD hide again. Leaving the
        // suspended state only clears the flag, so the elements return with the next updateHUD.
        hideAllUI();
        manuallyHidingInterface = true;
    } else {
        manuallyHidingInterface = false;
    }
}

// --- reticle and label ---

void DefaultHUD::activateReticle(std::string_view interactionString, std::string_view additionalHint) {
    // A non-empty additional hint means the action can't be done now, so it selects the
    // unavailable picture as well as adding the second line.
    if (reticleEnabled && reticle) reticle->picture = additionalHint.empty() ? activeReticle : unavailableReticle;
    if (interactionTextEnabled && interactionLabel) {
        std::string text(interactionString);
        if (!additionalHint.empty()) text.append("\n").append(additionalHint);
        interactionLabel->setText(text);
        // Only the target changes here; easeLabel moves the scale towards it over the next frames.
        interactionLabelTargetScale = interactionLabelLargestScale;
    }
}

void DefaultHUD::deactivateReticle() {
    if (reticleEnabled && reticle) reticle->picture = inactiveReticle;
    if (interactionTextEnabled && interactionLabel) {
        interactionLabel->setText("");
        interactionLabelTargetScale = interactionLabelSmallestScale;
    }
}

void DefaultHUD::hideReticleAndInteractionLabel() {
    if (reticleEnabled && reticle) reticle->setEnabled(false);
    if (interactionTextEnabled && interactionLabel) {
        interactionLabel->setEnabled(false);
        interactionLabel->setText("");
    }
}

void DefaultHUD::showReticleAndInteractionLabel() {
    if (reticleEnabled && reticle) reticle->setEnabled(true);
    if (interactionTextEnabled && interactionLabel) {
        interactionLabel->setEnabled(true);
        interactionLabel->setText("");
    }
}

// --- hints ---

namespace {

// These values index the widgets array in setMouseHints, so both must keep the order interact,
// drop, undock.
enum Widget { kInteract, kDrop, kUndock };

// For each routing number: the widgets that take the interact text, in order.
const std::array<std::vector<Widget>, 7> kRoutedTo{{
    {kInteract},
    {kUndock, kDrop, kInteract},
    {kInteract, kUndock},
    {kUndock, kInteract, kDrop},
    {kUndock, kInteract},
    {kInteract},
    {kInteract},
}};

} // namespace

void DefaultHUD::setMouseHints(std::string_view interactHintText) {
    UIHint* widgets[] = {interactHint.get(), dropitemHint.get(), unDockHint.get()};
    // Clears all three widgets whatever the routing, so no text written earlier is left in a
    // widget outside the current route.
    if (!controlHintUIEnabled) {
        for (UIHint* w : widgets) {
            if (w != nullptr) w->setHint("");
        }
        return;
    }
    if (interaccionNumero < 0 || interaccionNumero >= static_cast<int>(kRoutedTo.size())) return;
    // Widgets outside the route keep their earlier text: number 0 rewrites interact and leaves
    // drop alone, which unhideAllUI hides for that number.
    for (Widget w : kRoutedTo[static_cast<std::size_t>(interaccionNumero)]) {
        if (widgets[w] != nullptr) widgets[w]->setHint(interactHintText);
    }
}

void DefaultHUD::setDockHint(std::string_view dockHintText) {
    // A default string_view is empty, so switching the control hints off clears the widget.
    if (unDockHint) unDockHint->setHint(controlHintUIEnabled ? dockHintText : std::string_view());
}

void DefaultHUD::hideAllUI() {
    for (UIHint* w : {interactHint.get(), dropitemHint.get(), unDockHint.get()}) {
        if (w != nullptr) w->setHintVisibility(false);
    }
    hideReticleAndInteractionLabel();
}

void DefaultHUD::unhideAllUI() {
    // Which of interact and drop show for routing numbers 0..5; the undock
    // hint is only ever turned on here (4 and 5). Number 6 changes nothing.
    struct Shown {
        bool interact, drop, undock;
    };
    static constexpr std::array<Shown, 6> kShown{{
        {true, false, false},
        {false, true, false},
        {false, false, false},
        {true, false, false},
        {true, false, true},
        {true, true, true},
    }};
    if (interaccionNumero >= 0 && interaccionNumero < static_cast<int>(kShown.size())) {
        const Shown& s = kShown[static_cast<std::size_t>(interaccionNumero)];
        if (interactHint) interactHint->setHintVisibility(s.interact);
        if (dropitemHint) dropitemHint->setHintVisibility(s.drop);
        // Once turned on, the undock hint stays visible under later numbers until hideAllUI. When
        // not docked its text is empty, because updateHUD clears it through setDockHint.
        if (s.undock && unDockHint) unDockHint->setHintVisibility(true);
    }
    showReticleAndInteractionLabel();
}

} // namespace veldrift
