#pragma once

#include "core/BaseFlashLight.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Picture.h"

namespace dusk {
class SceneObject;
}
namespace dusk::ui {
class Button;
class Image;
class Text;
}

// The light the player switches on and off with the HUD's flashlight button,
// the F key or the pad (its d-pad up reads as F). On, the creature sees the
// player at its full sight range; off, its sight shrinks to one unit. It
// also keeps a battery count with its own HUD counter, driven by scene
// events.
class FlashLight : public BaseFlashLight {
    DUSK_COMPONENT_OF(FlashLight, BaseFlashLight)
public:
    static constexpr int kFullBatteries = 10;
    static constexpr float kButtonDelay = 0.25f;  // the HUD is taken, and F opened, this long after start
    static constexpr const char* kBatteryCounter = "Batteries/Count";  // beside the HUD's button

    static void describe(dusk::TypeBuilder<FlashLight>& t);

    void start() override;
    void lateUpdate() override;

    void SwitchFlash();
    void Escondido(bool hide) override;
    void ApagaMuerto() override;
    void ApagaFlash();

    // Battery operations, for scene events.
    void CogeFlashLight();
    void PickBatery();
    void TengoBateria();
    void OnlyIncreaseBatery();
    void NoBateria();

    bool puedeUsarla = true;
    dusk::Ref<dusk::ui::Button> flashLightBtn;
    dusk::Ref<dusk::ui::Image> imgFlash;
    dusk::Ref<dusk::SceneObject> obFlash;
    bool linterOn = false;
    dusk::ui::Picture videoLanter = dusk::ui::Picture::BatteryEmpty;
    dusk::ui::Picture lanterBatery = dusk::ui::Picture::Flashlight;
    bool tengoFlashLight = true;
    int qtBatery = kFullBatteries;
    dusk::Ref<dusk::ui::Text> txtBatery;
    bool canPlay = false;

private:
    void takeButton();
    void lightOff();
    void showCount();
    void showCounterPanel();
    void showPicture(dusk::ui::Picture picture);
    void storeCount();
};
