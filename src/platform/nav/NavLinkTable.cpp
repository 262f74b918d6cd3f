/*
 * Keeps link descriptions under ids counted up from 1. Removing a link does not free its id for
 * the next add, so a stale id finds nothing instead of a newer link.
 */
#include "platform/nav/NavLinkTable.h"

namespace dusk {

NavLinkId NavLinkTable::add(const NavLinkDesc& desc) {
    const NavLinkId id = next_++;
    links_.emplace(id, desc);
    return id;
}

bool NavLinkTable::remove(NavLinkId id) { return links_.erase(id) > 0; }

const NavLinkDesc* NavLinkTable::find(NavLinkId id) const {
    const auto it = links_.find(id);
    return it == links_.end() ? nullptr : &it->second;
}

bool NavLinkTable::setEnabled(NavLinkId id, bool enabled) {
    const auto it = links_.find(id);
    if (it == links_.end()) return false;
    it->second.enabled = enabled;
    return true;
}

} // namespace dusk
