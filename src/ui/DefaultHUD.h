#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"
#include "ui/UIHint.h"
#include "ui/VelHud.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace veldrift {

// The HUD with words: a reticle, the looked-at object's name or action
// under it (with a second line when the hands are full) and the control
// hints of the interact, drop and undock actions. Its canvas starts
// switched off; the game manager shows it when play begins.
class DefaultHUD : public VelHud {
    DUSK_COMPONENT_OF(DefaultHUD, VelHud)
public:
    static void describe(dusk::TypeBuilder<DefaultHUD>& t);

    void initialize() override;
    void update() override;
    void InteractionStateChangeTo(int updatedState) override;
    void hideAllUI();

    bool HUDEnabled = true;
    bool reticleEnabled = true;
    bool interactionTextEnabled = true;
    bool controlHintUIEnabled = true;
    bool notificationUIEnabled = true;
    dusk::ui::Picture inactiveReticle = dusk::ui::Picture::Reticle;
    dusk::ui::Picture activeReticle = dusk::ui::Picture::ReticleActive;
    dusk::ui::Picture unavailableReticle = dusk::ui::Picture::ReticleUnavailable;
    dusk::Ref<UIHint> interactHint;
    dusk::Ref<UIHint> dropitemHint;
    dusk::Ref<dusk::ui::Button> crouch;
    dusk::Ref<dusk::SceneObject> unDockbtn;
    dusk::Ref<UIHint> unDockHint;

    // Read by tests and tools.
    int routing() const { return interaccionNumero; }
    dusk::ui::Image* reticleImage() const { return reticle.get(); }
    dusk::ui::Text* label() const { return interactionLabel.get(); }

protected:
    void updateHUD() override;

private:
    // What one frame's record asks of the reticle, the label and the hints.
    struct Look {
        bool active = false;
        std::string interactionString;
        std::string additionalHint;
        std::string hint;
        int routing = -1; // -1 keeps the current routing
        bool routeBefore = false;
    };
    Look lookWithEmptyHand(const VelHUDData& d) const;
    Look lookHoldingPickup(const VelHUDData& d) const;
    Look lookHoldingInventoryItem(const VelHUDData& d) const;
    void show(const Look& look);

    void activateReticle(std::string_view interactionString, std::string_view additionalHint);
    void deactivateReticle();
    void hideReticleAndInteractionLabel();
    void showReticleAndInteractionLabel();
    // Only the interact action's text is shown; it goes to the widgets of the current routing.
    void setMouseHints(std::string_view interactHintText);
    void setDockHint(std::string_view dockHintText);
    void unhideAllUI();
    void findParts();
    void easeLabel(float deltaTime);
    void fadeNotification(float deltaTime);
    void lookUpTexts();

    dusk::Ref<dusk::ui::Image> reticle;
    dusk::Ref<dusk::ui::Text> interactionLabel;
    glm::vec3 interactionLabelTargetScale{0.0f};
    glm::vec3 interactionLabelLargestScale{1.2f};
    glm::vec3 interactionLabelSmallestScale{0.0f};
    float interactionLabelScaleChangeFactor = 24.0f;
    dusk::Ref<dusk::ui::Text> notificationLabel;
    bool fadingNotificationText = true;
    glm::vec4 defaultNotificationColor{1.0f};
    glm::vec4 notificationFadeColor{1.0f, 1.0f, 1.0f, 0.0f};

    std::string TipCogerText, TipDosManosYaText, TipDevolverText, TipExaminarText, TipTirarText, TipAcercarText,
        TipActivarText, activateTwoHandsHint, TipLeerText, TipDosManosText, TipInventarioText, TipAlmacenarText,
        inventoryHintFromHandPostText;

    int interaccionNumero = 0;
    bool manuallyHidingInterface = false;
};

} // namespace veldrift
