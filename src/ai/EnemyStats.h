#pragma once

#include <string>

// The creature's numbers for one difficulty level. One shared asset per
// entry of the graph file; a run-time change lasts for the whole game.
struct EnemyStats {
    std::string name;
    float attackRange = 0.0f;   // horizontal reach at which a chase becomes a kill
    int lookRange = 0;          // sight-ray length; also the scanning turn rate
    float searchDuration = 0.0f;
    float walkSpeed = 2.0f;
    float runSpeed = 4.0f;
};
