#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Singleton.h"

namespace dusk::ui {
class Dropdown;
class Slider;
class Text;
}
namespace veldrift {
class MenuToggle;
}
class UIEffects;

// The main menu's settings and panels: graphics quality, anti-aliasing,
// volume, look speed, difficulty, hint icons and tutorial, each applied
// and stored at once; the panels that fade into each other (main, options,
// credits and the new game's `mision`) with a back action that walks back
// through them; the exit window; and the new game, which saves the
// settings and loads the game scene in the background behind a loading bar.
class AjustesMenu : public dusk::Component, public dusk::Singleton<AjustesMenu> {
    DUSK_COMPONENT(AjustesMenu)
public:
    static constexpr const char* kGameScene = "escenaDark";
    static constexpr float kWaitBeforeLoading = 1.0f;
    static constexpr int kHighQualityLevel = 2;
    static constexpr int kLowQualityLevel = 0;
    static constexpr int kAntiAliasingSamples = 4;
    // Panels (`pantalla`).
    static constexpr int kMain = 0, kOptions = 1, kCredits = 2, kMision = 3;

    static void describe(dusk::TypeBuilder<AjustesMenu>& t);

    void awake() override;
    void update() override;

    void LoadGame();
    void CambiaHint();
    void DificultadCambiada();
    void onChangeHighQ(bool on);
    void OnChangedVolume();
    void OnChangedLookSensitivity();
    void OnChangeTutorial(bool tuto);
    void OnRemoveAlias(bool alias);
    void ModoEscena(int escena);
    void QuitGame();
    void CancelQuit();
    void Reload();
    void OpenMyUrl(const std::string& myURL);
    void Rateanos();
    void SetSkin() {}

    // The loading bar's percent for a load's progress (the parse ends at 0.9).
    static int loadingPercent(float progress);

    dusk::Ref<dusk::ui::Slider> sliderBar;
    dusk::Ref<dusk::ui::Text> loadingText;
    dusk::Ref<dusk::ui::Slider> Volume;
    dusk::Ref<dusk::ui::Slider> LookSensitivity;
    int miDifyv = 0;
    dusk::Ref<dusk::ui::Dropdown> miDify;
    dusk::Ref<veldrift::MenuToggle> highQuality;
    dusk::Ref<veldrift::MenuToggle> revealTgl;
    dusk::Ref<dusk::ui::Text> Descrip;
    dusk::Ref<dusk::SceneObject> wdExit;
    dusk::Ref<UIEffects> mmenu, mopcion, mision, mcredit;

    int pantalla = kMain;
    bool open = false;

private:
    void AccionVolver();
    void setQuality(bool high);
    dusk::Routine LoadNewScene(std::string sceneName);

    int closeButton_ = -1;
};
