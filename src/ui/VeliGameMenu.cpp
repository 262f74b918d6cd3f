/*
 * Runs the pause panel. Opening shows the canvas, frees the cursor, copies the stored options into
 * the controls and lands on the options page; closing undoes the canvas and cursor part and then
 * reports to the interaction manager. The menuActive flag keeps both from running twice, and
 * showPage() does the page switching for tabs, buttons and opening alike. Option handlers hand a
 * new value to the live object and to the settings store, and start() reads the stored values back
 * at the beginning of the scene.
 */
#include "ui/VeliGameMenu.h"

#include "core/CamController.h"
#include "core/GameGestorLink.h"
#include "core/InputManager.h"
#include "platform/input/EngineInput.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InteractionSound.h"
#include "platform/audio/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/window/Application.h"
#include "ui/InventoryScreen.h"
#include "ui/MenuTab.h"
#include "ui/MenuToggle.h"
#include "ui/VelMenuButton.h"

namespace veldrift {

// The strings are the names the members are registered under, so renaming a member in C++ needs no
// change to its string, while changing a string breaks whatever refers to it by that name.
void VeliGameMenu::describe(dusk::TypeBuilder<VeliGameMenu>& t) {
    t.field("menuOpen", &VeliGameMenu::menuOpen)
        .field("menuCanvas", &VeliGameMenu::menuCanvas)
        .field("LookSensitivity", &VeliGameMenu::LookSensitivity)
        .field("Volume", &VeliGameMenu::Volume)
        .field("minSensitivity", &VeliGameMenu::minSensitivity)
        .field("maxSensitivity", &VeliGameMenu::maxSensitivity)
        .field("optionsPage", &VeliGameMenu::optionsPage)
        .field("inventoryPage", &VeliGameMenu::inventoryPage)
        .field("optionsTab", &VeliGameMenu::optionsTab)
        .field("inventoryTab", &VeliGameMenu::inventoryTab)
        .field("lookSmoothingToggle", &VeliGameMenu::lookSmoothingToggle)
        .field("gamepadToggle", &VeliGameMenu::gamepadToggle)
        .field("closeButton", &VeliGameMenu::closeButton)
        .operation("OnChangedVolume", &VeliGameMenu::OnChangedVolume)
        .operation("OnChangedLookSensitivity", &VeliGameMenu::OnChangedLookSensitivity)
        .operation("toggleLookSmoothing", &VeliGameMenu::toggleLookSmoothing)
        .operation("toggleUseGamepad", &VeliGameMenu::toggleUseGamepad)
        .operation("ToMenu", &VeliGameMenu::ToMenu)
        .operation("RaeUS", &VeliGameMenu::RaeUS)
        .operation("Openrul", &VeliGameMenu::Openrul)
        .operation("exitGameButtonPressed", &VeliGameMenu::exitGameButtonPressed)
        .operation("changeMouseSensitivity", &VeliGameMenu::changeMouseSensitivity)
        .operation("showOptionsPage", &VeliGameMenu::showOptionsPage)
        .operation("showInventoryPage", &VeliGameMenu::showInventoryPage)
        .operation("showHintList", &VeliGameMenu::showHintList);
}

void VeliGameMenu::awake() {
    if (!registerMenu()) return;
    // Looked up once here so that update() can poll by id. If registerMenu() refuses, both ids
    // stay at -1 and the canvas is left as it was.
    nextTabButton_ = runtime().input().buttonId("Menu Next Tab");
    previousTabButton_ = runtime().input().buttonId("Menu Previous Tab");
    if (menuCanvas) menuCanvas->setActive(false);
    // The look-sensitivity slider spans the range the menu allows.
    if (dusk::ui::Slider* slider = LookSensitivity.get()) {
        // Set at wake-up, before showStoredOptions() first puts a stored value on the slider, so
        // that the value meets the menu's limits.
        slider->minValue = minSensitivity;
        slider->maxValue = maxSensitivity;
    }
}

void VeliGameMenu::start() {
    VelMenu::start();
    dusk::SettingsStore* settings = runtime().settings();
    // A stored 0.2 lies under the floor of 0.5 and is replaced by 5, while exactly 0.5 is kept.
    if (settings != nullptr && settings->getFloat("looksensitivity") < kMinStoredSensitivity) {
        settings->setFloat("looksensitivity", kRepairedSensitivity);
    }
    // With no settings store the interaction manager still gets a usable sensitivity, the constant
    // 5.
    const float sensitivity = settings != nullptr ? settings->getFloat("looksensitivity") : kRepairedSensitivity;
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) {
        interaction->changeMouseSensitivityFromMenu(sensitivity);
    }
    // Both are needed: without a store there is nothing to apply, and the input manager keeps the
    // modes it has. A stored 1 means on and other numbers mean off.
    if (InputManager* input = InputManager::Instance(); input != nullptr && settings != nullptr) {
        input->setLookSmoothing(settings->getInt("SuaveVer") == 1);
        input->setUseGamepad(settings->getInt("GamePad") == 1);
    }
    if (runtime().service<dusk::AudioManager>() == nullptr) dusk::Log::error("Falta AudioSource");
}

// The keys behind "Menu Next Tab" and "Menu Previous Tab" (Tab, I): from
// play they open the panel straight on the bag; while it is open they switch
// pages. No engine input feeds the input manager's tab actions, so the
// menu follows the engine's buttons itself.
void VeliGameMenu::update() {
    // Comes before the button check, because the tab must be lit again on frames without a press
    // too.
    if (menuActive) keepPageTabLit();
    const dusk::EngineInput& input = runtime().input();
    if (!input.getButtonDown(nextTabButton_) && !input.getButtonDown(previousTabButton_)) return;
    if (menuActive) {
        // With two pages, next and previous lead to the same place: the page that is not up.
        showPage(!inventoryPageShown());
        return;
    }
    InteractionManagerScript* interaction = InteractionManagerScript::Instance();
    // The panel opens this way from the FREE state alone, so a press during another interaction is
    // ignored.
    if (interaction == nullptr || interaction->currentInteractionState != InteractionManagerScript::FREE) return;
    interaction->openMenu();
    // Asks again because openMenu() may not have led to activateMenu(). The bag is chosen
    // afterwards, since activateMenu() itself ends on the options page.
    if (menuActive) showPage(true);
}

void VeliGameMenu::activateMenu() {
    // A second call while open stops here, before the sound and the journal entry.
    if (menuActive) return;
    playSound(runtime(), menuOpen);
    if (menuCanvas) menuCanvas->setActive(true);
    if (auto* app = runtime().service<dusk::Application>()) {
        app->cursorLocked = false;
        app->cursorVisible = true;
    }
    menuActive = true;
    dusk::events::menu(runtime().journal(), "pause", true);
    showStoredOptions();
    showPage(false);
}

void VeliGameMenu::deactivateMenu() {
    if (menuActive) {
        playSound(runtime(), menuOpen);
        // Must be asked before menuActive is cleared below: inventoryPageShown() is false for a
        // closed menu, and the bag's closing would go unrecorded.
        if (inventoryPageShown()) dusk::events::menu(runtime().journal(), "inventory", false);
        if (menuCanvas) menuCanvas->setActive(false);
        if (auto* app = runtime().service<dusk::Application>()) {
            app->cursorLocked = true;
            app->cursorVisible = false;
        }
        menuActive = false;
        dusk::events::menu(runtime().journal(), "pause", false);
    }
    // Stands outside the check, so the manager is told even if the panel was already closed. By
    // now menuActive is false, and code reached from here sees a closed panel.
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->SalidaMenu();
}

void VeliGameMenu::showHintList() {
    // Closing comes first, so that the interaction manager's SalidaMenu() is finished before the
    // hint list takes over.
    deactivateMenu();
    runtime().link<GameGestorLink>().ActivaVntVideo();
}

// A tab under no pointer shows which page is up.
void VeliGameMenu::keepPageTabLit() {
    MenuTab* options = optionsTab.get();
    MenuTab* inventory = inventoryTab.get();
    // A highlighted tab is left alone, so this does not fight the pointer. With either tab unset,
    // nothing is lit.
    if (options == nullptr || inventory == nullptr || options->isHighlighted() || inventory->isHighlighted()) return;
    (inventoryPageShown() ? inventory : options)->ForceSelectTab();
}

void VeliGameMenu::showOptionsPage() { showPage(false); }
void VeliGameMenu::showInventoryPage() { showPage(true); }

// Closing the panel leaves the page's own active flag as it was, so menuActive is needed to tell a
// bag on view from one left switched on behind a closed panel.
bool VeliGameMenu::inventoryPageShown() const { return menuActive && inventoryPage && inventoryPage->activeSelf(); }

void VeliGameMenu::showPage(bool inventory) {
    // Read before the pages are switched, as the calls below change the answer. Choosing the page
    // already up therefore adds no journal entry.
    const bool wasInventory = inventoryPageShown();
    if (optionsPage) optionsPage->setActive(!inventory);
    if (inventoryPage) inventoryPage->setActive(inventory);
    if (MenuTab* tab = (inventory ? inventoryTab : optionsTab).get()) tab->ForceSelectTab();
    if (inventory != wasInventory) dusk::events::menu(runtime().journal(), "inventory", inventory);
    InventoryScreen* screen = inventoryPage ? inventoryPage->getComponent<InventoryScreen>() : nullptr;
    // The bag refreshes its contents before choosing its first entry, so the selection is made on
    // current items. The options page, or a bag page without an InventoryScreen, falls back to the
    // close button.
    if (inventory && screen != nullptr) {
        screen->refresh();
        screen->selectFirst();
    } else {
        selectFirstControl();
    }
}

// Keyboard and pad start on the close button, so the panel is usable at once.
void VeliGameMenu::selectFirstControl() {
    if (myEventSystem && closeButton) myEventSystem->setSelected(closeButton.get());
}

void VeliGameMenu::showStoredOptions() {
    const dusk::SettingsStore* settings = runtime().settings();
    if (settings == nullptr) return;
    // Set without notifying, because the slider's change handler would write the value back and
    // save it each time the panel opens. A missing key shows 5 here and full volume, 1, below.
    if (LookSensitivity) LookSensitivity->setValueWithoutNotify(settings->getFloat("looksensitivity", kRepairedSensitivity));
    if (Volume) Volume->setValueWithoutNotify(settings->getFloat("volume", 1.0f));
    if (lookSmoothingToggle) lookSmoothingToggle->ForceToggleState(settings->getInt("SuaveVer") == 1);
    if (gamepadToggle) gamepadToggle->ForceToggleState(settings->getInt("GamePad") == 1);
}

void VeliGameMenu::ToMenu() {
    // Leaving goes through the normal close, so the journal, the cursor and the interaction
    // manager are dealt with before the scene link is used.
    deactivateMenu();
    runtime().link<GameGestorLink>().ToMenu();
}

// The address passed in is ignored. Unlike RaeUS(), which makes the same link call with the panel
// left open, this sets the clock to normal speed and closes the panel first.
void VeliGameMenu::Openrul(const std::string& /*url*/) {
    runtime().time().setTimeScale(1.0f);
    deactivateMenu();
    runtime().link<GameGestorLink>().Rateanos();
}

void VeliGameMenu::RaeUS() { runtime().link<GameGestorLink>().Rateanos(); }

// Resumes play; the application keeps running.
void VeliGameMenu::exitGameButtonPressed() {
    deactivateMenu();
    // Set here as well as reporting to the interaction manager, so the clock runs again even when
    // no manager exists.
    runtime().time().setTimeScale(1.0f);
}

void VeliGameMenu::OnChangedVolume() {
    if (!Volume) return;
    const float volume = Volume->value();
    // Store and audio are handled separately: with one of them missing, the other still gets the
    // volume.
    if (dusk::SettingsStore* settings = runtime().settings()) settings->setFloat("volume", volume);
    if (auto* audio = runtime().service<dusk::AudioManager>()) audio->setMasterVolume(volume);
}

void VeliGameMenu::OnChangedLookSensitivity() {
    if (!LookSensitivity) return;
    const float value = LookSensitivity->value();
    if (dusk::SettingsStore* settings = runtime().settings()) settings->setFloat("looksensitivity", value);
    // Carries the value on to the interaction manager and the camera, and saves the store.
    changeMouseSensitivity(value);
}

// Also registered as an operation, so it can be called without the slider. The amount is passed on
// as given, with no limit applied here.
void VeliGameMenu::changeMouseSensitivity(float amount) {
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) {
        interaction->changeMouseSensitivityFromMenu(amount);
    }
    if (CamController* cam = CamController::Instance()) cam->sensivityValue = amount;
    if (dusk::SettingsStore* settings = runtime().settings()) {
        settings->setFloat("looksensitivity", amount);
        settings->save();
    }
}

void VeliGameMenu::toggleLookSmoothing(bool on) {
    if (InputManager* input = InputManager::Instance()) input->setLookSmoothing(on);
    // Stored as 1 or 0, the form that start() and showStoredOptions() compare with 1.
    if (dusk::SettingsStore* settings = runtime().settings()) settings->setInt("SuaveVer", on ? 1 : 0);
    refreshOptionsValues();
}

void VeliGameMenu::toggleUseGamepad(bool on) {
    if (InputManager* input = InputManager::Instance()) input->setUseGamepad(on);
    if (dusk::SettingsStore* settings = runtime().settings()) settings->setInt("GamePad", on ? 1 : 0);
    refreshOptionsValues();
}

// Writes the store out so a toggle outlives the session; the controls themselves are not touched.
void VeliGameMenu::refreshOptionsValues() {
    if (dusk::SettingsStore* settings = runtime().settings()) settings->save();
}

} // namespace veldrift
