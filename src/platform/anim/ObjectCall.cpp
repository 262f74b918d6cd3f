#include "platform/anim/ObjectCall.h"

#include "platform/scene/OperationCall.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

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
