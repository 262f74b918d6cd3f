#include "PlayerWalker.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/CamController.h"
#include "core/InputManager.h"
#include "core/VeliPlayer.h"
#include "platform/base/Log.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace {

float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(b.x - a.x, b.z - a.z)); }

std::string describe(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

using veldrift::InputManager;

const char* const kMoveAxis = InputManager::engineAxisOf(InputManager::INPUT_VERTICAL);
const char* const kMoveButton = InputManager::engineButtonOf(InputManager::INPUT_VERTICAL);

} // namespace

bool PlayerWalker::feet(glm::vec3& out) const {
    const veldrift::VeliPlayer* player = veldrift::VeliPlayer::Instance();
    if (player == nullptr) return false;
    const dusk::Transform* pies = player->Pies.get();
    out = pies != nullptr ? pies->position() : player->transform().position();
    return true;
}

// The navigation world, when the target lies on its floor; null, with why, otherwise.
const dusk::NavWorld* PlayerWalker::floor() {
    const dusk::NavSystem* nav = runtime_.service<dusk::NavSystem>();
    const dusk::NavWorld* world = nav != nullptr ? nav->world() : nullptr;
    if (world == nullptr) {
        why_ = "the scene has no navigation mesh";
        return nullptr;
    }
    dusk::NavPoint onMesh;
    if (!world->samplePosition(target_, 0.5f, onMesh, dusk::kNavAreaFloor)) {
        why_ = describe(target_) + " is not on the floor's navigation mesh";
        return nullptr;
    }
    return world;
}

bool PlayerWalker::plan(const glm::vec3& from) {
    const dusk::NavWorld* world = floor();
    if (world == nullptr) return false;
    dusk::NavPoint onMesh;
    dusk::NavPath path;
    if (world->findPath(from, target_, path, dusk::kNavAreaFloor) != dusk::NavPathStatus::Complete ||
        flatDistance(path.corners.back(), target_) > 0.5f) {
        // Off the floor (still being placed, or in the air) the player may
        // yet land where a way starts: only a player standing on the floor
        // mesh is told there is none.
        if (!world->samplePosition(from, 0.5f, onMesh, dusk::kNavAreaFloor)) {
            corners_.clear();
            return true;
        }
        why_ = "no way along the floor from " + describe(from) + " to " + describe(target_);
        return false;
    }
    corners_ = std::move(path.corners);
    goal_ = corners_.back();
    next_ = corners_.size() > 1 ? 1 : 0;
    plannedAt_ = runtime_.time().unscaledTime();
    return true;
}

std::string PlayerWalker::lastFeet() const { return describe(feet_); }

PlayerWalker::Progress PlayerWalker::step() {
    glm::vec3 at;
    veldrift::CamController* view = veldrift::CamController::Instance();
    if (!feet(at) || view == nullptr) {
        why_ = "there is no player in the scene";
        return Progress::Unreachable;
    }
    feet_ = at;
    if (plannedAt_ < 0.0 && floor() == nullptr) return Progress::Unreachable;
    if (!view->canLook) {
        stop();  // play has not been handed to the player yet (or a cutscene holds it)
        return Progress::Walking;
    }
    if ((plannedAt_ < 0.0 || runtime_.time().unscaledTime() - plannedAt_ >= kReplanSeconds) && !plan(at)) {
        stop();
        return Progress::Unreachable;
    }
    if (corners_.empty()) {
        stop();  // waiting for the player to stand on the floor
        return Progress::Walking;
    }
    if (flatDistance(at, goal_) <= kArriveDistance && std::abs(at.y - goal_.y) < 1.0f) {
        dusk::Log::message("play: the player's feet are at " + describe(at));
        stop();
        return Progress::Arrived;
    }
    while (next_ + 1 < corners_.size() && flatDistance(at, corners_[next_]) <= kCornerDistance) ++next_;
    const glm::vec3 to = corners_[next_] - at;
    // The view turns the body; the stick pushes straight ahead, gently at
    // the end so that the player stops on the point.
    view->desiredX = glm::degrees(std::atan2(to.x, to.z));
    view->desiredY = 0.0f;
    const float push = std::clamp(flatDistance(at, goal_) / kSlowDownDistance, kSlowestPush, 1.0f);
    dusk::EngineInput& input = runtime_.input();
    input.setAxis(kMoveAxis, push);
    input.pressButton(kMoveButton);
    return Progress::Walking;
}

void PlayerWalker::stop() {
    dusk::EngineInput& input = runtime_.input();
    input.setAxis(kMoveAxis, 0.0f);
    input.releaseButton(kMoveButton);
}
