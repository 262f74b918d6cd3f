#pragma once

#include <map>

#include "platform/nav/NavTypes.h"

namespace dusk {

// The off-mesh links and their switches. This table, not the mesh, is the
// truth: every tile rebuild reads the links and their switch states from
// here, so a rebuild can never lose a switch.
class NavLinkTable {
public:
    NavLinkId add(const NavLinkDesc& desc);
    bool remove(NavLinkId id);
    const NavLinkDesc* find(NavLinkId id) const;
    bool setEnabled(NavLinkId id, bool enabled);

    const std::map<NavLinkId, NavLinkDesc>& links() const { return links_; }

private:
    std::map<NavLinkId, NavLinkDesc> links_;
    NavLinkId next_ = 1;
};

} // namespace dusk
