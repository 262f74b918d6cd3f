// The interaction manager's states (menu, cutscenes), look speed and docking.

#include "core/CamController.h"
#include "core/GameGestorLink.h"
#include "core/GestorIALink.h"
#include "core/InputManager.h"
#include "interaction/BaseTouchActions.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionHud.h"
#include "interaction/InteractionManagerScript.h"
#include "ui/VelMenu.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace veldrift {

namespace {
// DockPlayer() puts the player object on layer 0 and UnDockPlayer() on layer 10. The layer it had
// before docking is not saved, so the two calls must stay paired.
constexpr int kVisiblePlayerLayer = 10;
constexpr int kDockedPlayerLayer = 0;
} // namespace

// ------------------------------------------------------------- states and menu

void InteractionManagerScript::openMenu() {
    // Looked up before anything changes: without a menu to show, time, movement and state stay as
    // they are, so the game is not stopped with nothing to close.
    VelMenu* menu = runtime().findComponent<VelMenu>();
    if (menu == nullptr) return;
    // The immediate form also clears smoothMouseChange, so no gradual change is pending while the
    // time scale is 0.
    restorePreviousMouseSensitivity(false);
    menu->activateMenu();
    currentInteractionState = IN_MENU;
    tellHud(IN_MENU);
    runtime().time().setTimeScale(0.0f);
    disableMovement();
}

void InteractionManagerScript::closeMenu() {
    VelMenu* menu = runtime().findComponent<VelMenu>();
    // Acts only from IN_MENU, so a stray call cannot end a cutscene or a suspension by setting
    // FREE and enabling movement.
    if (currentInteractionState != IN_MENU || menu == nullptr) return;
    menu->deactivateMenu();
    enableMovement();
    runtime().time().setTimeScale(1.0f);
    currentInteractionState = FREE;
    tellHud(FREE);
}

// Makes the same return to play as closeMenu() but neither checks the state nor touches the
// VelMenu, so the caller must know that FREE is the right state to enter.
void InteractionManagerScript::SalidaMenu() {
    enableMovement();
    runtime().time().setTimeScale(1.0f);
    currentInteractionState = FREE;
    tellHud(FREE);
}

void InteractionManagerScript::BeginCutscene(bool /*showCursor*/) {
    // The time scale is not touched, so unlike in the menu the game clock runs on. The player is
    // held twice, by the movement switch and by the freeze, and EndCutscene() has to undo both.
    currentInteractionState = SUSPENDED;
    tellHud(SUSPENDED);
    disableMovement();
    setPlayerFrozen(true);
}

void InteractionManagerScript::EndCutscene(bool /*hideCursor*/) {
    currentInteractionState = FREE;
    tellHud(FREE);
    enableMovement();
    examiningObject = false;
    setPlayerFrozen(false);
}

void InteractionManagerScript::suspendPlayerAndInteraction() {
    disableMovement();
    setPlayerFrozen(true);
    currentInteractionState = SUSPENDED;
    tellHud(SUSPENDED);
    dusk::Log::message("suspendet");
}

void InteractionManagerScript::resumePlayerAndInteraction(bool resetLook) {
    ControlPlayer* player = playerController();
    // The look is reset before movement comes back on, so play resumes from the neutral view.
    if (resetLook && player != nullptr) player->setPlayerLookToNeutralLevelLoadedPosition();
    enableMovement();
    currentInteractionState = FREE;
    setPlayerFrozen(false);
    tellHud(FREE);
}

void InteractionManagerScript::resetPlayerOnReturnToMainMenu() {
    if (ControlPlayer* player = playerController()) player->resetPlayerForMainMenu();
}

void InteractionManagerScript::setInteractionState(eInteractionState newState) {
    currentInteractionState = newState;
    tellHud(newState);
}

void InteractionManagerScript::tellHud(eInteractionState state) {
    if (InteractionHud* hud = myHUD.get()) hud->InteractionStateChangeTo(state);
}

void InteractionManagerScript::restoreCurrentDockFromSavedGame(dusk::SceneObject* cd) {
    // A dock from a saved game counts as already reached: nothing is moved here and no transition
    // is left in progress.
    currentDock = dusk::Ref<dusk::SceneObject>(cd);
    dockingInProgress = false;
}

// ------------------------------------------------------------------ look speed

void InteractionManagerScript::changeMouseSensitivityFromMenu(float sensitivity) {
    if (InputManager* input = InputManager::Instance()) input->setLookSensitivity({sensitivity, sensitivity});
    if (dusk::SettingsStore* settings = runtime().settings()) {
        settings->setFloat("looksensitivity", sensitivity);
        settings->save();
    }
    rememberStartingMouseSensitivity();
    // Cancels a gradual change towards an older target, which could otherwise replace the speed
    // just chosen.
    smoothMouseChange = false;
}

void InteractionManagerScript::refreshAlternateMouseSensitivities() {
    // Derived from the starting speed, so it has to be called again when that changes: a start of
    // (2, 2) with a multiplier of 0.5 gives (1, 1).
    highlightedMouseSensitivity = startingMouseSensitivity * highlightedMouseSensitivityMultiplier;
}

void InteractionManagerScript::setMouseSensitivity(const glm::vec2& sensitivity) {
    if (InputManager* input = InputManager::Instance()) input->setLookSensitivity(sensitivity);
}

void InteractionManagerScript::restorePreviousMouseSensitivity(bool smoothTransition) {
    // The smooth path only sets a target and a flag and leaves the current speed alone; the other
    // path applies the starting speed now.
    if (smoothTransition) {
        targetMouseSensitivity = startingMouseSensitivity;
        smoothMouseChange = true;
    } else {
        setMouseSensitivity(startingMouseSensitivity);
        smoothMouseChange = false;
    }
}

// ------------------------------------------------------------------- docking

// Messages go to the game manager's message line.
void InteractionManagerScript::showMessage(const std::string& term) { runtime().link<GameGestorLink>().SacaTexto(term); }

void InteractionManagerScript::DockPlayer(InteractableDockScript& dock) {
    // With dificil above 0 the GestorIALink can refuse. This is settled before any change, so a
    // refused player gets only the message; at dificil 0 it is not asked at all.
    if (dificil > 0 && !runtime().link<GestorIALink>().PuedeEsconderse()) {
        showMessage("notHide");
        return;
    }
    tellTouchActionsSeated(false);
    currentDock = dusk::Ref<dusk::SceneObject>(&dock.object());
    dock.dock();
    // A dock without a separate dock point or focus uses its own transform instead, so the player
    // and camera calls below have a target either way.
    const dusk::Transform* dockPoint = dock.DockTransform() != nullptr ? dock.DockTransform() : &dock.transform();
    const glm::vec3 focus = dock.FocusTransform() != nullptr ? dock.FocusTransform()->position() : dock.transform().position();
    if (ControlPlayer* player = playerController()) {
        player->dockThePlayer(*dockPoint, dock.DockedViewLimits(), focus, dock.SmoothDock());
    }
    currentDockActionType = ControlPlayer::DOCKING;
    dockingInProgress = true;
    if (thePlayer) thePlayer->setLayer(kDockedPlayerLayer);
    if (CamController* cam = CamController::Instance()) {
        cam->docked = true;
        if (dusk::Camera* pickupCamera = cam->camPickup.get()) pickupCamera->setEnabled(false);
        cam->canLook = false;
        cam->LookAtPosition(focus);
        cam->UpdateCameraToCurrentRotation();
    }
}

void InteractionManagerScript::UnDockPlayer(bool smoothDock) {
    // Without a current dock there is nothing to undo, so layer, camera and touch actions keep
    // their state. Later steps do not clear currentDock, which still refers to the dock during the
    // move out.
    if (!currentDock) return;
    tellTouchActionsSeated(true);
    if (ControlPlayer* player = playerController()) player->unDockThePlayer(smoothDock);
    if (auto* dock = currentDock->getComponent<InteractableDockScript>()) dock->unDock();
    currentDockActionType = ControlPlayer::UNDOCKING;
    dockingInProgress = true;
    if (thePlayer) thePlayer->setLayer(kVisiblePlayerLayer);
    if (CamController* cam = CamController::Instance()) {
        cam->docked = false;
        if (dusk::Camera* pickupCamera = cam->camPickup.get()) pickupCamera->setEnabled(true);
    }
}

bool InteractionManagerScript::dockingCompleted() const {
    const ControlPlayer* player = playerController();
    // Without a player there is nothing to wait for, so this reports done rather than holding up a
    // caller for good.
    return player == nullptr || !player->dockInProgress();
}

void InteractionManagerScript::tellTouchActionsSeated(bool seated) {
    if (BaseTouchActions* touch = myHUD ? myHUD->getComponent<BaseTouchActions>() : nullptr) touch->Sentados(seated);
}

} // namespace veldrift
