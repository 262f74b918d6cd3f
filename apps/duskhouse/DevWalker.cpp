/*
 * Lets the player's root be flown through a scene that has no ControlPlayer. The start method
 * settles what the scene lacks and looks up the input ids, and update uses those ids each frame to
 * move the root along the camera's heading. The static placeView needs no instance and shares no
 * state with them.
 */
#include "DevWalker.h"

#include "platform/base/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/scene/OperationCall.h"
#include "platform/scene/BuildContext.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "ui/VelHud.h"

#include <glm/glm.hpp>

void DevWalker::describe(dusk::TypeBuilder<DevWalker>& t) {
    t.field("speed", &DevWalker::speed).field("runFactor", &DevWalker::runFactor).field("climbSpeed", &DevWalker::climbSpeed);
}

namespace {

// Sets an authored bool of a component known only by name, as a scene would.
void setAuthoredFlag(dusk::Runtime& runtime, std::string_view type, const char* field, bool value) {
    // Goes through the registered field description, so the component's class need not be known
    // here. When the component, its type or the field is missing, nothing happens.
    dusk::Component* target = runtime.findComponent(type);
    const dusk::ComponentType* info = runtime.registry().find(type);
    const dusk::FieldInfo* f = info != nullptr ? info->field(field) : nullptr;
    if (target == nullptr || f == nullptr) return;
    dusk::BuildContext ctx(runtime, target->object().scene(), "DevWalker", nullptr);
    f->apply(*target, nlohmann::json(value), ctx);
}

// The HUD sets itself up with its canvas off, for the game manager to show.
void showHud() {
    // The order matters: initialize leaves the canvas off, so enabling it first would be undone.
    veldrift::VelHud* hud = veldrift::VelHud::Instance();
    if (hud == nullptr) return;
    hud->initialize();
    if (auto* canvas = hud->getComponent<dusk::ui::Canvas>()) canvas->setEnabled(true);
}

} // namespace

void DevWalker::placeView(dusk::Runtime& runtime, const glm::vec3& feet, float yaw, float pitch) {
    for (const auto& o : runtime.activeScene().objects()) {
        if (!o->compareTag("Player") || o->transform().parent() != nullptr) continue;
        // The root may sit above the feet (a capsule's centre): keep that offset.
        dusk::Transform& root = o->transform();
        // With the root at height 1.0 and "Feet" at 0.1 the lift is 0.9, so asking for feet at 3.0
        // puts the root at 3.9. Without a "Feet" child the root itself goes to the spot.
        const dusk::Transform* feetPoint = root.find("Feet");
        const glm::vec3 lift = feetPoint != nullptr ? root.position() - feetPoint->position() : glm::vec3(0.0f);
        root.setPosition(feet + lift);
    }
    const glm::quat look = dusk::math::fromEuler({pitch, yaw, 0.0f});
    if (dusk::Component* controller = runtime.findComponent("CamController")) {
        controller->transform().setRotation(look);
        dusk::callOperation(runtime, *controller, "UpdateCameraToCurrentRotation");
    } else if (auto* world = runtime.service<dusk::RenderWorld>(); world != nullptr && !world->camerasByDepth().empty()) {
        world->camerasByDepth().front()->transform().setRotation(look);
    }
}

void DevWalker::start() {
    if (runtime().findComponent("GameGestor") == nullptr) {
        setAuthoredFlag(runtime(), "CamController", "canLook", true);
        showHud();
    }
    // Leaves before the ids are looked up, so they stay at -1 on a disabled walker.
    if (runtime().findComponent("ControlPlayer") != nullptr) {
        setEnabled(false);
        return;
    }
    dusk::EngineInput& in = runtime().input();
    horizontal_ = in.axisId("Horizontal");
    vertical_ = in.axisId("Vertical");
    run_ = in.buttonId("Run");
    up_ = in.buttonId("Jump");
    down_ = in.buttonId("Crouch");
}

void DevWalker::update() {
    if (!player_) {
        for (const auto& o : runtime().activeScene().objects()) {
            if (o->compareTag("Player") && o->transform().parent() == nullptr) player_ = o.get();
        }
        if (!player_) return;
    }
    // The heading of the world camera (the player's root turns with it, or not yet).
    glm::vec3 forward = player_->transform().forward();
    if (auto* world = runtime().service<dusk::RenderWorld>()) {
        const auto& cameras = world->camerasByDepth();
        if (!cameras.empty()) forward = cameras.front()->transform().forward();
    }
    forward.y = 0.0f;
    // Looking straight up or down leaves almost no level heading, and normalising it would divide
    // by about zero; the whole move is skipped for that frame, climbing included.
    if (glm::length(forward) < 1e-4f) return;
    forward = glm::normalize(forward);
    // A quarter turn in the level plane: forward (0, 0, 1) gives right (1, 0, 0).
    const glm::vec3 right(forward.z, 0.0f, -forward.x);

    const dusk::EngineInput& in = runtime().input();
    const float dt = runtime().time().deltaTime();
    float pace = speed * (in.getButton(run_) ? runFactor : 1.0f);
    glm::vec3 move = (right * in.getAxis(horizontal_) + forward * in.getAxis(vertical_)) * pace;
    // Climbing ignores runFactor, and holding both buttons cancels out: 1.6 - 1.6 = 0.
    move.y = (in.getButton(up_) ? climbSpeed : 0.0f) - (in.getButton(down_) ? climbSpeed : 0.0f);
    player_->transform().translate(move * dt);
}
