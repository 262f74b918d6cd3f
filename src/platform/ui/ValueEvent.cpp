/*
 * Checks one bound call from a scene file against its operation, settles whether it passes a fixed
 * argument or the event's new value, and hands both to the add callback once the target component
 * is resolved.
 */
#include "platform/ui/ValueEvent.h"

#include "platform/scene/BuildContext.h"

namespace dusk::ui {

void readValueCall(const nlohmann::json& call, ArgKind valueKind, BuildContext& ctx,
                   std::function<void(Component*, const OperationInfo*, EventArg, bool)> add) {
    const OperationInfo& op = readCallOperation(call, ctx);
    const auto it = call.find("argument");
    const bool given = it != call.end() && !it->is_null();
    std::shared_ptr<EventArg> arg = std::make_shared<EventArg>();
    bool passValue = false;
    if (op.argument == ArgKind::None) {
        if (given) ctx.fail("operation '" + op.name + "' takes no argument, the call passes " + jsonKindOf(*it));
    } else if (!given) {
        // Without a fixed argument the kinds must match exactly: a float event cannot feed an
        // operation that takes an int.
        if (op.argument != valueKind)
            ctx.fail("operation '" + op.name + "' takes " + argKindName(op.argument) + " and this event gives " +
                     argKindName(valueKind) + "; pass a fixed argument");
        passValue = true;
    } else {
        arg = readFixedArgument(*it, op, ctx);
    }
    // The callback keeps the operation's address, so the operation must outlive the event it is
    // added to.
    bindCallTarget(call, op, ctx, [add = std::move(add), op = &op, arg, passValue](Component* c) {
        add(c, op, *arg, passValue);
    });
}

} // namespace dusk::ui
