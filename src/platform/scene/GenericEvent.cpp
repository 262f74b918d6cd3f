/*
 * Runs an event's bound component calls in the order they were added, then its listeners, and
 * unpacks object arguments for the operations that receive them.
 */
#include "platform/scene/GenericEvent.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

const char* argKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Bool: return "a bool";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::String: return "a string";
    case ArgKind::Vector: return "a vector";
    case ArgKind::Object: return "an object";
    }
    return "?";
}

SceneObject* argObject(const EventArg& arg) {
    // Null comes back both when the argument holds another kind and when the referenced object's
    // life token has expired.
    const auto* ref = std::get_if<Ref<SceneObject>>(&arg);
    return ref != nullptr ? ref->get() : nullptr;
}

Transform* argTransform(const EventArg& arg) {
    SceneObject* object = argObject(arg);
    return object != nullptr ? &object->transform() : nullptr;
}

void GenericEvent::invoke() const {
    // Copy-free loop by index: a call may add listeners to this event.
    for (size_t i = 0; i < calls_.size(); ++i) {
        const Call& call = calls_[i];
        // The target is read just before its call, so one destroyed by then is skipped;
        // `operation` is used unchecked and must not be null.
        if (Component* target = call.target.get()) call.operation->call(*target, call.argument);
    }
    // The size is read on each pass, so listeners added by the calls above run in this same
    // invoke.
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]();
}

void GenericEvent::addCall(Component* target, const OperationInfo* operation, EventArg argument) {
    calls_.push_back(Call{Ref<Component>(target), operation, std::move(argument)});
}

void GenericEvent::addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

void GenericEvent::clear() {
    calls_.clear();
    listeners_.clear();
}

} // namespace dusk
