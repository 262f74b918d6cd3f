#pragma once

#include <cstdint>

#include "interaction/BaseTouchActions.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Picture.h"

class GestorArma;
namespace dusk {
class SceneObject;
struct RaycastHit;
}
namespace dusk::ui {
class Button;
class Image;
class Text;
}
namespace veldrift {
class CamController;
}

// The HUD's action buttons: use, drop, menu, notes, stand up, the hint
// window, shoot and reload. It owns the shotgun's cartridges and whether
// the shoot and reload buttons show. The keyboard and pad fire (the "Fire1"
// button) and reload (R) through the same buttons' rules.
class TouchActions : public BaseTouchActions {
    DUSK_COMPONENT_OF(TouchActions, BaseTouchActions)
public:
    static constexpr float kShotRange = 5.0f;
    static constexpr float kShakeAmount = 0.15f;
    static constexpr float kShakeSeconds = 0.025f;
    static constexpr int kEnemyLayer = 13;
    static constexpr int kReloadReward = 5;  // the reward kind that ends in ReloadVideo

    static void describe(dusk::TypeBuilder<TouchActions>& t);

    void update() override;

    void DoGetAction();
    void DejarObjeto();
    void DoOpenMenu() override;
    void DoOpenNotas() { DoOpenMenu(); }
    void Levantate();
    void ActivaVideos();
    void Sentados(bool estado) override;
    void Shoot() { Disparo(); }
    void Disparo();
    void Reload();
    void ReloadVideo();
    void ReloadSin();
    void TengoBalas();
    void VioVideo();
    void TengoEscopeta(bool activado);
    void DropArma();
    void MOnEnable();

    dusk::Ref<dusk::SceneObject> btnTirar;
    dusk::Ref<dusk::SceneObject> btnActiva;
    dusk::Ref<dusk::SceneObject> btnCrouch;
    dusk::Ref<dusk::ui::Button> btnFlash;
    veldrift::CamController* mCamara = nullptr;
    dusk::Ref<dusk::ui::Text> numBalas;
    dusk::Ref<dusk::ui::Image> iconReload;
    dusk::ui::Picture iconNoReload = dusk::ui::Picture::Reload;
    dusk::ui::Picture iconSiReload = dusk::ui::Picture::ReloadNeeded;
    bool tengoBalas = false;
    bool isShooting = false;
    bool tengoArma = false;
    dusk::Ref<dusk::SceneObject> btnShoot;
    dusk::Ref<dusk::SceneObject> btnReload;
    std::int32_t ignoreMe = 0;
    int balas = 0;
    GestorArma* miArma = nullptr;
    int balasMision = 30;
    // The stand-up button: shown while the player sits in a dock, when the
    // use, drop and crouch buttons are hidden.
    dusk::Ref<dusk::SceneObject> btnLevantate;

private:
    void showCount();
    void showShootButtons(bool shoot);
    void shake();
    void hitWith(const dusk::RaycastHit& hit);
};
