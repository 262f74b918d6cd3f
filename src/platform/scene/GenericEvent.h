#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/EventArg.h"
#include "platform/scene/Ref.h"

namespace dusk {

class Component;
struct OperationInfo;

// A parameterless scene event: an ordered list of calls bound in the scene
// file (target component, operation by name, optional argument), plus any
// listeners code adds. Calls on destroyed targets are skipped.
class GenericEvent {
public:
    struct Call {
        Ref<Component> target;
        const OperationInfo* operation = nullptr;
        EventArg argument;
    };

    void invoke() const;
    void addCall(Component* target, const OperationInfo* operation, EventArg argument = {});
    void addListener(std::function<void()> listener);
    void clear();
    bool empty() const { return calls_.empty() && listeners_.empty(); }
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
    std::vector<std::function<void()>> listeners_;
};

} // namespace dusk
