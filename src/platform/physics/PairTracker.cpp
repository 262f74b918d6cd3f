/*
 * Collects the touching pairs of a step and compares them with those of the step before. touch is
 * called for the pairs, then finishStep once; both lists are sorted by key, so one pass over them
 * finds each change.
 */
#include "platform/physics/PairTracker.h"

#include <algorithm>
#include <utility>

namespace dusk {

void PairTracker::touch(std::uint32_t slotA, std::uint32_t slotB, bool trigger, const glm::vec3& point,
                        const glm::vec3& normalFromBToA) {
    if (slotA == slotB) return;
    if (slotA < slotB) {
        current_.push_back({{slotA, slotB, trigger}, point, normalFromBToA});
    } else {
        // The slots are swapped to keep a < b, so the normal is turned round to still point from b
        // toward a.
        current_.push_back({{slotB, slotA, trigger}, point, -normalFromBToA});
    }
}

void PairTracker::finishStep(std::vector<Change>& out) {
    std::sort(current_.begin(), current_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                   current_.end());

    next_.clear();
    std::size_t p = 0;
    for (const Touch& t : current_) {
        // Example: previous (1,2), (1,4) and current (1,2), (3,5) give Stay (1,2), Exit (1,4),
        // Enter (3,5).
        while (p < previous_.size() && previous_[p] < t.key) {
            out.push_back({PhysicsEventType::Exit, previous_[p]});
            ++p;
        }
        const bool known = p < previous_.size() && previous_[p] == t.key;
        if (known) ++p;
        out.push_back({known ? PhysicsEventType::Stay : PhysicsEventType::Enter, t.key, t.point, t.normal});
        next_.push_back(t.key);
    }
    for (; p < previous_.size(); ++p) out.push_back({PhysicsEventType::Exit, previous_[p]});

    std::swap(previous_, next_);
    current_.clear();
}

void PairTracker::dropSlot(std::uint32_t slot, std::vector<Key>& out) {
    // Erasing keeps the remaining order, which finishStep needs.
    std::erase_if(previous_, [&](const Key& k) {
        if (k.a != slot && k.b != slot) return false;
        out.push_back(k);
        return true;
    });
}

} // namespace dusk
