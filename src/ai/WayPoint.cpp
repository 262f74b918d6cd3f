/*
 * Registers the waypoint's fields by name with the type builder.
 */
#include "ai/WayPoint.h"

void WayPoint::describe(dusk::TypeBuilder<WayPoint>& t) {
    t.field("waitTime", &WayPoint::waitTime).field("animaPose", &WayPoint::animaPose).field("customAnima", &WayPoint::customAnima);
}
