#include "DayStartStandIn.h"

#include "core/CamController.h"
#include "core/GameGestorLink.h"
#include "core/GestorIALink.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/base/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "ui/VelHud.h"

void DayStartStandIn::placeView(dusk::Runtime& runtime, const glm::vec3& feet, float yaw, float pitch) {
    for (const auto& o : runtime.activeScene().objects()) {
        if (!o->compareTag("Player") || o->transform().parent() != nullptr) continue;
        // The root may sit above the feet (a capsule's centre): keep that offset.
        dusk::Transform& root = o->transform();
        const dusk::Transform* feetPoint = root.find("Feet");
        const glm::vec3 lift = feetPoint != nullptr ? root.position() - feetPoint->position() : glm::vec3(0.0f);
        root.setPosition(feet + lift);
    }
    const glm::quat look = dusk::math::fromEuler({pitch, yaw, 0.0f});
    if (veldrift::CamController* controller = veldrift::CamController::Instance()) {
        controller->transform().setRotation(look);
        controller->UpdateCameraToCurrentRotation();
    } else if (auto* world = runtime.service<dusk::RenderWorld>(); world != nullptr && !world->camerasByDepth().empty()) {
        world->camerasByDepth().front()->transform().setRotation(look);
    }
}

void DayStartStandIn::start() {
    if (runtime().links().provided<GameGestorLink>()) return;
    if (auto* cam = veldrift::CamController::Instance()) cam->canLook = true;
    // The HUD sets itself up with its canvas off, for the day's start to show.
    if (veldrift::VelHud* hud = veldrift::VelHud::Instance()) {
        hud->initialize();
        if (auto* canvas = hud->getComponent<dusk::ui::Canvas>()) canvas->setEnabled(true);
    }
    if (auto* interaction = veldrift::InteractionManagerScript::Instance()) interaction->EndCutscene(false);
    // The enemy manager's day start: the creature goes home and wakes.
    runtime().link<GestorIALink>().StartParty();
}
