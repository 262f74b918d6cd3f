#pragma once

#include <glm/glm.hpp>

#include "interaction/BasePuerta.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace dusk {
class BoxCollider;
class NavMeshObstacle;
class Transform;
}
namespace veldrift {
class VelInteraccionActivar;
}

// A hinged door. It turns about its own origin (the hinge) on a pivot made
// at start, always away from whoever opens it, and rewrites its
// activatable's prompt to the opposite action. While open its navigation
// obstacle carves the creature's networks; while it swings it has no
// collider. A noisy door opened by someone standing is heard by the house.
class Puerta : public BasePuerta {
    DUSK_COMPONENT_OF(Puerta, BasePuerta)
public:
    static constexpr float kNoisySwing = 0.5f;
    static constexpr float kQuietSwing = 0.75f;
    static constexpr float kSwingDegrees = 90.0f;
    static constexpr float kCinemaDegrees = 60.0f;

    static void describe(dusk::TypeBuilder<Puerta>& t);

    void awake() override;
    void start() override;

    // The player's use: open away from the player, or close.
    void Interact();
    // Opens away from `sujeto` (the player when null); never closes.
    void Interact(dusk::Transform* sujeto) override;
    void DoorPlayer();
    void InteractCine();
    void HazSonido();

    // Whether `sujeto` stands behind the door (against its forward axis).
    bool WhoIsBehindDoor(const dusk::Transform& sujeto) const;
    float GetDistanceLord(const glm::vec3& transfom1, const glm::vec3& transform2) const;
    float GetDistancePlayer(const glm::vec3& transfom1, const glm::vec3& transform2) const;
    void LerpDoor(const glm::vec3& from, const glm::vec3& to, float at);

    bool isClosed = true;
    float counter = 0.0f;
    glm::vec3 defaultAngles{0.0f};
    glm::vec3 openRotation{0.0f};
    glm::vec3 targetRotation{0.0f};
    float duration = kQuietSwing;
    float waitInterval = 3.0f;
    glm::vec3 pivotPosition{0.0f};
    bool opensAwayFromPlayer = true;
    bool isActive = false;
    dusk::Ref<dusk::BoxCollider> MiBox;
    dusk::Ref<dusk::Transform> doorPivot;
    dusk::Ref<dusk::Transform> playerTransform;
    dusk::Ref<dusk::Transform> lordTransform;
    dusk::Ref<dusk::NavMeshObstacle> obs;
    dusk::Ref<veldrift::VelInteraccionActivar> msgDoor;
    bool forceRotada = false;
    bool haceRuidos = false;
    dusk::Ref<dusk::Transform> puntoVisita;

private:
    // Start an opening (with its noise check) or a cinematic opening.
    void DoorRotation(bool abrePayer);
    void DoorCine(bool abrePayer);
    void close();
    // The frame loop of an opening; the door then stands open, and closes
    // again after waitInterval when asked to.
    dusk::Routine swingOpen(bool mayCloseAgain);
    dusk::Routine CloseRotation();
    void setCollider(bool on);
    void finishOpening();
    void setPrompt(const char* term);
    static float horizontalDistance(const glm::vec3& a, const glm::vec3& b);
};
