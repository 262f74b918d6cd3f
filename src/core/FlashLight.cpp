/*
 * Keeps the lamp object, the HUD button's picture and the battery counter in step with one on/off
 * state. At start the lamp takes its set state, and after a short delay takeButton finds the HUD
 * pieces and hooks the button. The button and the F key both end in SwitchFlash, while hiding,
 * death and an empty battery put the light out through lightOff. The battery operations change the
 * count or picture through small helpers, which do nothing for HUD pieces that were not found.
 */
#include "core/FlashLight.h"

#include "core/GestorIALink.h"
#include "core/TouchActions.h"
#include "game/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/input/EngineInput.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// flashLightBtn, imgFlash and canPlay are not registered, because takeButton fills them at run
// time.
void FlashLight::describe(dusk::TypeBuilder<FlashLight>& t) {
    t.field("puedeUsarla", &FlashLight::puedeUsarla)
        .field("obFlash", &FlashLight::obFlash)
        .field("linterOn", &FlashLight::linterOn)
        .field("videoLanter", &FlashLight::videoLanter)
        .field("lanterBatery", &FlashLight::lanterBatery)
        .field("tengoFlashLight", &FlashLight::tengoFlashLight)
        .field("qtBatery", &FlashLight::qtBatery)
        .field("txtBatery", &FlashLight::txtBatery)
        .operation("SwitchFlash", &FlashLight::SwitchFlash)
        .operation("Escondido", &FlashLight::Escondido)
        .operation("ApagaMuerto", &FlashLight::ApagaMuerto)
        .operation("ApagaFlash", &FlashLight::ApagaFlash)
        .operation("CogeFlashLight", &FlashLight::CogeFlashLight)
        .operation("PickBatery", &FlashLight::PickBatery)
        .operation("TengoBateria", &FlashLight::TengoBateria)
        .operation("OnlyIncreaseBatery", &FlashLight::OnlyIncreaseBatery)
        .operation("NoBateria", &FlashLight::NoBateria);
}

void FlashLight::start() {
    // Matches the lamp to linterOn, so a light set as on is lit from the first frame.
    if (obFlash) obFlash->setActive(linterOn);
    invoke("CogeBoton", kButtonDelay, [this] { takeButton(); });
}

void FlashLight::takeButton() {
    // Set before the HUD lookups, so the F key works even when no button is found.
    canPlay = true;
    TouchActions* touch = runtime().findComponent<TouchActions>();
    if (touch == nullptr || !touch->btnFlash) return;
    flashLightBtn = touch->btnFlash;
    imgFlash = dusk::Ref<dusk::ui::Image>(flashLightBtn->getComponent<dusk::ui::Image>());
    // The HUD is made at start-up, so its battery counter (beside the
    // button) is found with the button.
    if (!txtBatery) {
        // Goes up to the button's parent and down the kBatteryCounter path; a missing step leaves
        // txtBatery empty and the count is kept without being shown.
        const dusk::Transform* disc = flashLightBtn->transform().parent();
        const dusk::Transform* count = disc != nullptr ? disc->find(kBatteryCounter) : nullptr;
        if (count != nullptr) txtBatery = dusk::Ref<dusk::ui::Text>(count->object().getComponent<dusk::ui::Text>());
    }
    // The listener holds a Ref instead of a bare pointer, so a click after this component has gone
    // does nothing.
    flashLightBtn->onClick.addListener([self = dusk::Ref<FlashLight>(this)] {
        if (self) self->SwitchFlash();
    });
}

void FlashLight::lateUpdate() {
    if (canPlay && tengoFlashLight && runtime().input().getKeyDown(dusk::KeyCode::F)) SwitchFlash();
}

void FlashLight::SwitchFlash() {
    // Every switch refills the count; switching is never refused.
    qtBatery = kFullBatteries;
    puedeUsarla = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSonido("flashlight");
    linterOn = !linterOn;
    if (obFlash) obFlash->setActive(linterOn);
    // The argument is the new state, whatever the call's name suggests: switching on from dark
    // passes true.
    runtime().link<GestorIALink>().FlashOff(linterOn);
    dusk::events::flashlight(runtime().journal(), linterOn);
}

void FlashLight::Escondido(bool hide) {
    // Coming out of hiding does not relight the lamp; the player has to switch it on again.
    if (!hide) {
        puedeUsarla = true;
        return;
    }
    puedeUsarla = false;
    ApagaMuerto();
}

void FlashLight::ApagaMuerto() {
    puedeUsarla = true;
    lightOff();
}

void FlashLight::ApagaFlash() { lightOff(); }

void FlashLight::lightOff() {
    // Read before the flag is cleared, so the journal hears of a real change and a second call in
    // the dark adds no entry.
    const bool wasOn = linterOn;
    linterOn = false;
    if (obFlash) obFlash->setActive(false);
    if (wasOn) dusk::events::flashlight(runtime().journal(), false);
}

void FlashLight::CogeFlashLight() {
    // Sets the count instead of adding to it: 3 becomes 10.
    qtBatery = kFullBatteries;
    tengoFlashLight = true;
    showCounterPanel();
    if (imgFlash) imgFlash->setEnabled(true);
    showCount();
}

void FlashLight::PickBatery() {
    showCounterPanel();
    // There is no upper limit, so a pickup at 10 gives 11.
    ++qtBatery;
    showPicture(lanterBatery);
    showCount();
    storeCount();
    // storeCount leaves the value in memory; this save makes the pickup last.
    if (dusk::SettingsStore* settings = runtime().settings()) settings->save();
}

void FlashLight::TengoBateria() {
    if (flashLightBtn) flashLightBtn->interactable = true;
    linterOn = false;
    ++qtBatery;
    showCount();
    showPicture(lanterBatery);
}

// Takes one battery away, whatever the name says. At 1 it goes to 0; at 0 it returns before
// touching the HUD or the store.
void FlashLight::OnlyIncreaseBatery() {
    if (qtBatery <= 0) return;
    --qtBatery;
    showCount();
    storeCount();
    showPicture(lanterBatery);
}

// Puts out the light and swaps the button's picture, leaving qtBatery as it was.
void FlashLight::NoBateria() {
    lightOff();
    showPicture(videoLanter);
    dusk::Log::message("encendida  " + std::string(linterOn ? "True" : "False") + "temg batero" +
                       std::to_string(qtBatery));
}

void FlashLight::showCount() {
    if (txtBatery) txtBatery->setText(std::to_string(qtBatery));
}

void FlashLight::showCounterPanel() {
    if (!txtBatery) return;
    // The panel is reached through the counter text, so it can't be shown before that text is
    // known.
    if (dusk::Transform* panel = txtBatery->transform().parent()) panel->object().setActive(true);
}

void FlashLight::showPicture(dusk::ui::Picture picture) {
    if (!imgFlash) return;
    imgFlash->picture = picture;
    // Refilled so that the new picture shows whole, whatever fill the last one was left at.
    imgFlash->setFillAmount(1.0f);
}

void FlashLight::storeCount() {
    if (dusk::SettingsStore* settings = runtime().settings()) settings->setInt("qtBatery", qtBatery);
}
