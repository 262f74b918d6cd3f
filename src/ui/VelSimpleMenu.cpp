/*
 * Looks for the menu's canvas among its direct children once at wake-up, hides it, and afterwards
 * shows or hides it in step with menuActive.
 */
#include "ui/VelSimpleMenu.h"

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/window/Application.h"

namespace veldrift {

void VelSimpleMenu::awake() {
    if (!registerMenu()) return;
    for (int i = 0; i < transform().childCount(); ++i) {
        dusk::SceneObject& child = transform().child(i)->object();
        // The loop runs on after a match, so with two children of this name the last one is kept.
        if (child.name() == "MenuCanvas") menuCanvas = dusk::Ref<dusk::SceneObject>(&child);
    }
    if (!menuCanvas) {
        dusk::Log::error(":: Cannot find MenuCanvas child object! Menu will not function.");
        return;
    }
    menuCanvas->setActive(false);
}

void VelSimpleMenu::activateMenu() {
    if (menuActive) return;
    // Without a canvas the flag still changes, and callers see the menu as open.
    if (menuCanvas) menuCanvas->setActive(true);
    menuActive = true;
}

void VelSimpleMenu::deactivateMenu() {
    if (!menuActive) return;
    if (menuCanvas) menuCanvas->setActive(false);
    menuActive = false;
}

void VelSimpleMenu::exitGameButtonPressed() {
    if (auto* app = runtime().service<dusk::Application>()) app->quit();
}

} // namespace veldrift
