#include "platform/ui/ValueEvent.h"

#include "platform/scene/BuildContext.h"
#include "platform/scene/Runtime.h"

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
    expectKind(call.is_object() && call.contains("target") && call.contains("component") && call.contains("operation"),
               "a call {target, component, operation[, argument]}", call, ctx);
    expectKind(call["component"].is_string() && call["operation"].is_string(), "component and operation names", call,
               ctx);
    const std::string typeName = call["component"].get<std::string>();
    const ComponentType* type = ctx.runtime().registry().find(typeName);
    if (type == nullptr) ctx.fail("unknown component type '" + typeName + "' in event call");
    const std::string opName = call["operation"].get<std::string>();
    const OperationInfo* op = type->operation(opName);
    if (op == nullptr) ctx.fail("component type '" + typeName + "' has no operation '" + opName + "'");

    const auto it = call.find("argument");
    const bool given = it != call.end() && !it->is_null();
    EventArg arg;
    bool passValue = false;
    if (op->argument == ArgKind::None) {
        if (given) ctx.fail("operation '" + opName + "' takes no argument, the call passes " + jsonKindOf(*it));
    } else if (!given) {
        if (op->argument != valueKind)
            ctx.fail("operation '" + opName + "' takes " + argKindName(op->argument) + " and this event gives " +
                     argKindName(valueKind) + "; pass a fixed argument");
        passValue = true;
    } else {
        bool ok = false;
        arg = fixedArgument(*it, op->argument, ok);
        if (!ok)
            ctx.fail("operation '" + opName + "' takes " + argKindName(op->argument) + ", the call passes " +
                     jsonKindOf(*it));
    }
    const std::string path = referencePath(call["target"], ctx);
    if (path.empty()) ctx.fail("event call to '" + opName + "' has no target");
    ctx.deferReference(path, [add = std::move(add), typeName, op, arg, passValue](SceneObject* target) -> std::string {
        Component* c = target->getComponent(typeName);
        if (c == nullptr) return "object '" + target->transform().path() + "' has no " + typeName;
        add(c, op, arg, passValue);
        return {};
    });
}

} // namespace dusk::ui
