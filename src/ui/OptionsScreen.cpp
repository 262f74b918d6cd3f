/*
 * Runs the options screen as one canvas with up to three pages. Open() and the Show methods all go
 * through showPage(), which activates the canvas and the requested page and turns the other pages
 * off; Close() hides the canvas and saves the settings. Whether the screen is open is read from
 * the canvas itself, so no separate flag has to be kept in step. Apart from the paging, an options
 * watch recolours the calibration symbol from the current gamma.
 */
#include "ui/OptionsScreen.h"

#include "core/AccessOptions.h"
#include "core/GameSettings.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/window/ControlBindings.h"

#include <cmath>

namespace veldrift {

void OptionsScreen::describe(dusk::TypeBuilder<OptionsScreen>& t) {
    t.field("screenCanvas", &OptionsScreen::screenCanvas)
        .field("controlsPage", &OptionsScreen::controlsPage)
        .field("optionsPage", &OptionsScreen::optionsPage)
        .field("brightnessPage", &OptionsScreen::brightnessPage)
        .field("symbol", &OptionsScreen::symbol)
        .field("symbolLinear", &OptionsScreen::symbolLinear)
        .field("calibrateAtFirstStart", &OptionsScreen::calibrateAtFirstStart)
        .operation("Open", &OptionsScreen::Open)
        .operation("Close", &OptionsScreen::Close)
        .operation("ShowControls", &OptionsScreen::ShowControls)
        .operation("ShowOptions", &OptionsScreen::ShowOptions)
        .operation("ShowBrightness", &OptionsScreen::ShowBrightness)
        .operation("BrightnessDone", &OptionsScreen::BrightnessDone)
        .operation("ResetControls", &OptionsScreen::ResetControls);
}

void OptionsScreen::start() {
    optionsWatch_.start(runtime(), [this](const AccessOptions& options) { showSymbol(options.gamma); });
    const dusk::SettingsStore* settings = runtime().settings();
    if (calibrateAtFirstStart && settings != nullptr && !AccessOptions::read(*settings).gammaCalibrated) {
        ShowBrightness();
    } else if (screenCanvas) {
        screenCanvas->setActive(false);
    }
}

bool OptionsScreen::isOpen() const { return screenCanvas && screenCanvas->activeSelf(); }

void OptionsScreen::Open() { ShowControls(); }

void OptionsScreen::Close() {
    // Stops a repeated close from saving and journaling again. It also covers a missing canvas,
    // for which isOpen() is false, so the next line can use the reference.
    if (!isOpen()) return;
    screenCanvas->setActive(false);
    if (dusk::SettingsStore* settings = runtime().settings()) settings->save();
    dusk::events::menu(runtime().journal(), "options", false);
}

void OptionsScreen::showPage(dusk::SceneObject* page) {
    // Read before the canvas is activated, or the opening would never be journaled. Changing pages
    // on an open screen journals nothing.
    const bool wasOpen = isOpen();
    if (screenCanvas) screenCanvas->setActive(true);
    for (const auto& p : {controlsPage, optionsPage, brightnessPage}) {
        if (p) p->setActive(p.get() == page);
    }
    if (!wasOpen) dusk::events::menu(runtime().journal(), "options", true);
}

void OptionsScreen::ShowControls() { showPage(controlsPage.get()); }
void OptionsScreen::ShowOptions() { showPage(optionsPage.get()); }
void OptionsScreen::ShowBrightness() { showPage(brightnessPage.get()); }

void OptionsScreen::BrightnessDone() {
    // Set before Close(), so that the save there includes the flag.
    GameSettings(runtime()).set(settings::gammaCalibrated, 1);
    Close();
}

void OptionsScreen::ResetControls() {
    if (dusk::SettingsStore* settings = runtime().settings()) dusk::ControlBindings().store(*settings);
}

// A higher gamma gives a lighter symbol: with symbolLinear 0.004, gamma 1.0 gives about 0.081 and
// gamma 1.2 about 0.124.
void OptionsScreen::showSymbol(float gamma) {
    if (!symbol) return;
    // The scene's own encoding of a dark tone at the chosen brightness.
    const float shown = std::pow(symbolLinear, 1.0f / (2.2f * gamma));
    symbol->colour = {shown, shown, shown, 1.0f};
}

} // namespace veldrift
