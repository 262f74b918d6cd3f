#pragma once

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/MeshPrimitive.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/RuntimeSystem.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace dusk {

class Collider;
class Rigidbody;
class Runtime;
class Transform;

// The scene's physics inside the frame. It registers itself with the
// runtime (as a system, and as the PhysicsSystem and Physics services) for
// as long as it lives. Each fixed step it brings moved objects' colliders
// (and layer and tag changes) into the world, steps, writes dynamic bodies'
// poses back to their objects, and then delivers contacts and triggers to
// every component of both objects. A collider that leaves the world while
// touching something ends its pairs at once, so every enter gets its exit.
class PhysicsSystem final : public RuntimeSystem {
public:
    PhysicsSystem(Runtime& runtime, const LayerMatrix& layers = LayerMatrix{});
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    PhysicsWorld& world() { return world_; }
    const PhysicsWorld& world() const { return world_; }
    Physics& physics() { return physics_; }

    void fixedStep(float dt) override;
    // Brings every moved object's colliders into the world now (the fixed
    // step does it by itself; queries between steps see the last step's world).
    void syncTransforms();

    Collider* colliderOf(std::uint64_t handle) const;
    Collider* colliderOf(ColliderId id) const;
    MeshId primitiveMesh(MeshPrimitive primitive);

    // Used by the collider and body components.
    void add(Collider& collider);
    void remove(Collider& collider);
    void bindBody(Rigidbody& body);

private:
    struct PairKey {
        std::uint64_t self;
        std::uint64_t other;
        bool trigger;
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& k) const {
            return std::hash<std::uint64_t>{}(k.self * 0x9e3779b97f4a7c15ull ^ k.other) ^ (k.trigger ? 1u : 0u);
        }
    };

    static bool sameBody(const Collider& a, const Collider& b);
    void syncMoved();
    void syncCarried(Transform& moved, const Collider& body);
    const Collider* ownDynamicBody(const Transform& t) const;
    void writeBackPoses();
    void deliverEvents();
    void deliver(PhysicsEventType type, bool trigger, Collider& self, Collider& other, const glm::vec3& point,
                 const glm::vec3& normal);
    void endPairsOf(std::uint64_t handle);

    Runtime& runtime_;
    PhysicsWorld world_;
    Physics physics_{*this};
    std::vector<Collider*> colliders_;
    std::unordered_map<std::uint64_t, Collider*> byHandle_;
    std::unordered_set<PairKey, PairHash> pairs_;
    std::vector<PairKey> ending_;
    std::vector<Transform*> synced_;
    std::array<MeshId, 4> primitives_{};
    std::uint64_t nextHandle_ = 1;
};

} // namespace dusk
