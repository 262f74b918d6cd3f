/*
 * Connects the menu's widgets with the stored settings and the services that apply them. On awake
 * the stored values are put into the widgets and then sent through the same handlers that serve
 * the player's changes, so most settings are applied by one path. The back action works on
 * `pantalla`, which ModoEscena sets when a panel opens and AccionVolver sets on the way back. A
 * new game runs as a routine that saves, waits, loads the scene in the background and updates the
 * bar.
 */
#include "ui/AjustesMenu.h"

#include <algorithm>
#include <cmath>

#include "core/GameSettings.h"
#include "platform/audio/AudioManager.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/window/Application.h"
#include "platform/window/WebPages.h"
#include "ui/MenuToggle.h"
#include "ui/UIEffects.h"

void AjustesMenu::describe(dusk::TypeBuilder<AjustesMenu>& t) {
    t.field("sliderBar", &AjustesMenu::sliderBar)
        .field("loadingText", &AjustesMenu::loadingText)
        .field("Volume", &AjustesMenu::Volume)
        .field("LookSensitivity", &AjustesMenu::LookSensitivity)
        .field("miDify", &AjustesMenu::miDify)
        .field("highQuality", &AjustesMenu::highQuality)
        .field("revealTgl", &AjustesMenu::revealTgl)
        .field("Descrip", &AjustesMenu::Descrip)
        .field("wdExit", &AjustesMenu::wdExit)
        .field("mmenu", &AjustesMenu::mmenu)
        .field("mopcion", &AjustesMenu::mopcion)
        .field("mision", &AjustesMenu::mision)
        .field("mcredit", &AjustesMenu::mcredit)
        .operation("LoadGame", &AjustesMenu::LoadGame)
        .operation("CambiaHint", &AjustesMenu::CambiaHint)
        .operation("DificultadCambiada", &AjustesMenu::DificultadCambiada)
        .operation("onChangeHighQ", &AjustesMenu::onChangeHighQ)
        .operation("OnChangedVolume", &AjustesMenu::OnChangedVolume)
        .operation("OnChangedLookSensitivity", &AjustesMenu::OnChangedLookSensitivity)
        .operation("OnChangeTutorial", &AjustesMenu::OnChangeTutorial)
        .operation("OnRemoveAlias", &AjustesMenu::OnRemoveAlias)
        .operation("ModoEscena", &AjustesMenu::ModoEscena)
        .operation("QuitGame", &AjustesMenu::QuitGame)
        .operation("CancelQuit", &AjustesMenu::CancelQuit)
        .operation("Reload", &AjustesMenu::Reload)
        .operation("OpenMyUrl", &AjustesMenu::OpenMyUrl)
        .operation("Rateanos", &AjustesMenu::Rateanos)
        .operation("SetSkin", &AjustesMenu::SetSkin);
}

void AjustesMenu::awake() {
    claimInstance(this);
    closeButton_ = runtime().input().buttonId("Close");
    if (auto* app = runtime().service<dusk::Application>()) {
        app->cursorLocked = false;
        app->cursorVisible = true;
    }
    GameSettings stored(runtime());
    // Comes before the reads below, so the widgets get the repaired values.
    stored.repairAtMenuStart();

    const bool high = stored.get(settings::Calidad) != 0;
    if (high) setQuality(true);
    if (highQuality) highQuality->ForceToggleState(high);
    onChangeHighQ(high);

    // Set without notifying; the handler is called by hand right after. It reads the slider, so
    // the stored value has to be in place first. With no slider, kMenuVolume is applied and stored
    // instead.
    if (Volume) Volume->setValueWithoutNotify(stored.get(settings::volume));
    OnChangedVolume();

    // The toggle must show the stored state before CambiaHint runs, since CambiaHint writes the
    // toggle's state back to the settings.
    if (revealTgl) revealTgl->ForceToggleState(stored.get(settings::OcultaHint) != 0);
    CambiaHint();

    // Read into miDifyv first, so that without a dropdown DificultadCambiada writes the same value
    // back and still sets the description.
    miDifyv = stored.get(settings::Dificil);
    if (miDify) miDify->setValueWithoutNotify(miDifyv);
    DificultadCambiada();

    // Only shown here: no handler call follows, as there is nothing to apply in the menu itself.
    if (LookSensitivity) LookSensitivity->setValueWithoutNotify(stored.get(settings::looksensitivity));
}

void AjustesMenu::update() {
    const dusk::EngineInput& input = runtime().input();
    if (input.getKeyDown(dusk::KeyCode::Escape) || input.getKeyDown(dusk::KeyCode::Space) ||
        input.getButtonDown(closeButton_))
        AccionVolver();
}

// Changes the render world only; storing the choice is left to onChangeHighQ. A run without a
// render world skips it.
void AjustesMenu::setQuality(bool high) {
    if (auto* world = runtime().service<dusk::RenderWorld>()) world->qualityLevel = high ? kHighQualityLevel : kLowQualityLevel;
}

void AjustesMenu::onChangeHighQ(bool on) {
    GameSettings(runtime()).set(settings::Calidad, on ? 1 : 0);
    setQuality(on);
    if (on) dusk::Log::message("calidad esta on " + std::to_string(kHighQualityLevel));
}

void AjustesMenu::OnChangedVolume() {
    const float value = Volume ? Volume->value() : settings::kMenuVolume;
    GameSettings(runtime()).set(settings::volume, value);
    if (auto* audio = runtime().service<dusk::AudioManager>()) audio->setMasterVolume(value);
}

void AjustesMenu::OnChangedLookSensitivity() {
    if (LookSensitivity) GameSettings(runtime()).set(settings::looksensitivity, LookSensitivity->value());
}

// A missing toggle counts as off, so 0 is stored.
void AjustesMenu::CambiaHint() {
    const bool on = revealTgl && revealTgl->isToggledOn();
    GameSettings(runtime()).set(settings::OcultaHint, on ? 1 : 0);
    dusk::Log::message(std::string("estado reveal ") + (on ? "True" : "False"));
}

void AjustesMenu::DificultadCambiada() {
    if (miDify) miDifyv = miDify->value();
    GameSettings(runtime()).set(settings::Dificil, miDifyv);
    // By term, so the description follows a change of language.
    if (Descrip) Descrip->setTerm("Mode" + std::to_string(miDifyv));
    dusk::Log::message("DIFicil es" + std::to_string(miDifyv));
}

// Stored inverted: true writes 0 to needTuto and false writes 1.
void AjustesMenu::OnChangeTutorial(bool tuto) { GameSettings(runtime()).set(settings::needTuto, tuto ? 0 : 1); }

// True turns anti-aliasing on with 4 samples, and false sets the samples to 0.
void AjustesMenu::OnRemoveAlias(bool alias) {
    GameSettings(runtime()).set(settings::aliasing, alias ? 1 : 0);
    if (auto* world = runtime().service<dusk::RenderWorld>()) world->antiAliasing = alias ? kAntiAliasingSamples : 0;
}

// Records which panel is showing and fades nothing itself. A value outside the four panel
// constants makes the back action do nothing.
void AjustesMenu::ModoEscena(int escena) { pantalla = escena; }

// Goes one level back per call. From the credits (2) the first call shows the options (1), the
// second the main panel (0), and a third opens the exit window; on the main panel further calls
// close and open it in turn.
void AjustesMenu::AccionVolver() {
    auto fade = [](const dusk::Ref<UIEffects>& out, const dusk::Ref<UIEffects>& in) {
        if (out) out->DoFadeOut();
        if (in) in->DoFadeIn();
    };
    switch (pantalla) {
    case kMain:
        open = !open;
        if (wdExit) wdExit->setActive(open);
        break;
    case kOptions:
        fade(mopcion, mmenu);
        pantalla = kMain;
        break;
    case kCredits:
        fade(mcredit, mopcion);
        pantalla = kOptions;
        break;
    case kMision:
        fade(mision, mmenu);
        pantalla = kMain;
        break;
    default: break;
    }
}

void AjustesMenu::QuitGame() {
    if (auto* app = runtime().service<dusk::Application>()) app->quit();
}

void AjustesMenu::CancelQuit() {
    // Kept in step with the window; if it stayed true, the next back action would hide the closed
    // window instead of opening it.
    open = false;
    if (wdExit) wdExit->setActive(false);
}

void AjustesMenu::Reload() { runtime().loadScene(runtime().activeScene().name()); }

void AjustesMenu::OpenMyUrl(const std::string& myURL) {
    auto* app = runtime().service<dusk::Application>();
    if (app == nullptr) return;
    // The address comes from the caller, so it is checked before it reaches the platform; a
    // refused one is only logged.
    if (dusk::WebPages::acceptable(myURL)) app->openUrl(myURL);
    else dusk::Log::warning("AjustesMenu:: not opening '" + myURL + "' (only plain https addresses open)");
}

void AjustesMenu::Rateanos() {
    auto* pages = runtime().service<dusk::WebPages>();
    // Goes through OpenMyUrl so the configured page passes the same address check.
    if (pages != nullptr && !pages->developerPage.empty()) OpenMyUrl(pages->developerPage);
}

// Scales 0 to 0.9 up to 0 to 100, rounding down. A progress of 0.45 gives 0.5 and so 50, 0.3 gives
// 33, and anything from 0.9 up stays at 100 through the clamp.
int AjustesMenu::loadingPercent(float progress) {
    return static_cast<int>(std::floor(std::clamp(progress / 0.9f, 0.0f, 1.0f) * 100.0f));
}

void AjustesMenu::LoadGame() {
    runtime().time().setTimeScale(1.0f);
    startRoutine("LoadNewScene", LoadNewScene(kGameScene));
}

// Takes the name by value because the routine outlives the call: LoadGame passes a temporary
// string, and a reference to it would dangle after the first wait.
dusk::Routine AjustesMenu::LoadNewScene(std::string sceneName) {
    GameSettings(runtime()).save();
    // Counts real seconds, so the wait does not depend on the time scale.
    co_await dusk::WaitRealSeconds{kWaitBeforeLoading};
    // Set again after the wait, so a change made in that second does not carry over into the
    // loaded scene.
    runtime().time().setTimeScale(1.0f);
    const std::shared_ptr<dusk::SceneLoadOperation> load = runtime().loadSceneAsync(sceneName);
    const dusk::Localization* texts = runtime().localization();
    // No real percent is -1, so the first pass draws even at 0. Later passes touch the widgets and
    // the journal only when the whole percent changes.
    int shown = -1;
    // Ends with this scene, when the loaded one replaces it.
    while (!load->isDone()) {
        const int percent = loadingPercent(load->progress());
        if (percent != shown) {
            shown = percent;
            if (sliderBar) sliderBar->setValueWithoutNotify(static_cast<float>(percent));
            // Without localization the term itself is shown, for example "txloading... (50%)".
            const std::string caption = texts != nullptr ? texts->translate("txloading") : std::string("txloading");
            if (loadingText) loadingText->setText(caption + "... (" + std::to_string(percent) + "%)");
            dusk::events::sceneLoading(runtime().journal(), sceneName, percent);
        }
        co_await dusk::WaitFrame{};
    }
    if (!load->succeeded()) dusk::Log::error("AjustesMenu:: '" + sceneName + "' did not load: " + load->error());
}
