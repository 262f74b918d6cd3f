/*
 * Finds an operation by the target's type name, checks the argument kind and calls it, either on
 * one component or across an object's enabled ones.
 */
#include "platform/scene/OperationCall.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

namespace {
// The cast relies on ArgKind listing its values in the same order as the alternatives of EventArg.
ArgKind kindOf(const EventArg& arg) { return static_cast<ArgKind>(arg.index()); }
} // namespace

bool callOperation(Runtime& runtime, Component& target, std::string_view operation, const EventArg& arg) {
    const ComponentType* type = runtime.registry().find(target.typeName());
    const OperationInfo* op = type != nullptr ? type->operation(operation) : nullptr;
    // The kinds must match exactly; the int to float allowance is made in callOnObject alone.
    if (op == nullptr || op->argument != kindOf(arg)) return false;
    op->call(target, arg);
    return true;
}

int callOnObject(Runtime& runtime, SceneObject& object, std::string_view operation, const EventArg& argument) {
    int taken = 0;
    // Index loop: a handler may add components to the object.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (!c.enabled()) continue;
        // Content writes 2 for 2.0: a whole number also reaches a float operation.
        if (callOperation(runtime, c, operation, argument) ||
            (std::holds_alternative<int>(argument) &&
             callOperation(runtime, c, operation, EventArg(static_cast<float>(std::get<int>(argument)))))) {
            ++taken;
        }
    }
    return taken;
}

} // namespace dusk
