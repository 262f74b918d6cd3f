/*
 * Keeps one menu alive across scene loads and refuses any other that registers meanwhile. start()
 * then looks up the event system, and the menu actions here only log a warning until a derived
 * class overrides them.
 */
#include "ui/VelMenu.h"

#include "core/VelEventSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace veldrift {

namespace {
constexpr const char* kNotOverridden = ".activateMenu() - looks like you forgot to override in a child class.";
}

void VelMenu::awake() { registerMenu(); }

bool VelMenu::registerMenu() {
    menuActive = false;
    // Comparing with `this` lets the live menu register again without destroying itself.
    if (VelMenu* live = instance_.get(); live != nullptr && live != this) {
        dusk::Log::warning("VelMenu:: there is already a menu ('" + live->object().name() + "'), deleting the duplicate '" +
                           object().name() + "'.");
        runtime().destroy(&object());
        // instance_ is left as it was, so the live menu stays in charge.
        return false;
    }
    instance_ = dusk::Ref<VelMenu>(this);
    runtime().dontDestroyOnLoad(&object());
    return true;
}

void VelMenu::start() {
    VelEventSystem* events = VelEventSystem::Instance();
    // The component is looked up on VelEventSystem's own object; if either is missing, the error
    // below reports it.
    auto* system = events != nullptr ? events->getComponent<dusk::ui::EventSystem>() : nullptr;
    myEventSystem = dusk::Ref<dusk::ui::EventSystem>(system);
    if (!myEventSystem) dusk::Log::error("VelMenu:: there is no event system in the scene.");
}

void VelMenu::SacaNotasAntes() { dusk::Log::warning(kNotOverridden); }
void VelMenu::activateMenu() { dusk::Log::warning(kNotOverridden); }
void VelMenu::deactivateMenu() { dusk::Log::warning(kNotOverridden); }

} // namespace veldrift
