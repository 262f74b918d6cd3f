#include "platform/ui/ValueEvent.h"

#include "platform/scene/BuildContext.h"

namespace dusk::ui {

namespace {

EventArg fixedArgument(const nlohmann::json& v, ArgKind kind, bool& ok) {
    ok = true;
    switch (kind) {
    case ArgKind::Bool:
        if (v.is_boolean()) return v.get<bool>();
        break;
    case ArgKind::Int:
        if (v.is_number_integer()) return v.get<int>();
        break;
    case ArgKind::Float:
        if (v.is_number()) return v.get<float>();
        break;
    case ArgKind::String:
        if (v.is_string()) return v.get<std::string>();
        break;
    case ArgKind::None: break;
    }
    ok = false;
    return {};
}

} // namespace

void readValueCall(const nlohmann::json& call, ArgKind valueKind, BuildContext& ctx,
                   std::function<void(Component*, const OperationInfo*, EventArg, bool)> add) {
    const OperationInfo& op = readCallOperation(call, ctx);
    const auto it = call.find("argument");
    const bool given = it != call.end() && !it->is_null();
    EventArg arg;
    bool passValue = false;
    if (op.argument == ArgKind::None) {
        if (given) ctx.fail("operation '" + op.name + "' takes no argument, the call passes " + jsonKindOf(*it));
    } else if (!given) {
        if (op.argument != valueKind)
            ctx.fail("operation '" + op.name + "' takes " + argKindName(op.argument) + " and this event gives " +
                     argKindName(valueKind) + "; pass a fixed argument");
        passValue = true;
    } else {
        bool ok = false;
        arg = fixedArgument(*it, op.argument, ok);
        if (!ok)
            ctx.fail("operation '" + op.name + "' takes " + argKindName(op.argument) + ", the call passes " +
                     jsonKindOf(*it));
    }
    bindCallTarget(call, op, ctx, [add = std::move(add), op = &op, arg, passValue](Component* c) {
        add(c, op, arg, passValue);
    });
}

} // namespace dusk::ui
