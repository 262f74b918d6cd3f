#pragma once

#include "platform/physics/PhysicsTypes.h"

#include <cstdint>
#include <vector>

namespace dusk {

// Turns the set of touching pairs seen after each step into enter / stay /
// exit changes. A pair is keyed by its two collider slots and by whether it
// is a trigger overlap, so a collider that turns into a trigger while
// touching exits as a contact and enters as a trigger.
class PairTracker {
public:
    struct Key {
        std::uint32_t a = 0; // slot, a < b
        std::uint32_t b = 0;
        bool trigger = false;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Change {
        PhysicsEventType type;
        Key key;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f}; // from b toward a
    };

    // Record one touching pair of this step (duplicates are merged).
    void touch(std::uint32_t slotA, std::uint32_t slotB, bool trigger, const glm::vec3& pointOnPair,
               const glm::vec3& normalFromBToA);
    // Compare this step's pairs with the last step's; appends to `out`.
    void finishStep(std::vector<Change>& out);
    // Forget every pair of a slot (disabled or destroyed collider); the
    // forgotten pairs are appended to `out` so their exits can be sent.
    void dropSlot(std::uint32_t slot, std::vector<Key>& out);

private:
    struct Touch {
        Key key;
        glm::vec3 point;
        glm::vec3 normal;
    };
    std::vector<Key> previous_;
    std::vector<Key> next_;
    std::vector<Touch> current_;
};

} // namespace dusk
