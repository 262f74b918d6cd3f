/*
 * Places the waypoint once at start, along a ray from the camera; nothing here repeats it when the
 * camera moves later.
 */
#include "ui/RaycastMenu.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

void RaycastMenu::describe(dusk::TypeBuilder<RaycastMenu>& t) {
    t.field("cam", &RaycastMenu::cam)
        .field("distancia", &RaycastMenu::distancia)
        .field("derecha", &RaycastMenu::derecha)
        .field("waypoint", &RaycastMenu::waypoint);
}

void RaycastMenu::start() {
    if (!cam || !waypoint) return;
    // 0.5 keeps the ray at mid-height.
    const dusk::Ray ray = cam->viewportPointToRay({derecha, 0.5f});
    waypoint->setPosition(ray.origin + ray.direction * distancia);
}
