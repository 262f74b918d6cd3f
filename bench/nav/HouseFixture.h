#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavTypes.h"

namespace dusk::navbench {

// A house-sized fixture: two storeys of 10 x 6 rooms (4 x 4 m each) with a
// doorway in every inner wall, furniture in every room, links up to each
// ceiling and between the storeys. About 2,000 boxes.
struct House {
    NavGeometry geometry;
    std::vector<NavLinkDesc> links;
    std::vector<glm::vec3> roomPoints;  // a free floor point in every room
    int boxes = 0;
};

House makeHouse();

} // namespace dusk::navbench
