/*
 * Decodes authored JSON into component fields, event arguments and event calls. Plain values are
 * checked and written at once, while object references are only queued through ctx.deferReference
 * and filled in by a callback later. Those callbacks hold the address of the output, so a field
 * must neither move nor be destroyed before they run; they return an empty string for success or
 * the error text. Code after ctx.fail counts on it not returning, as where a pointer just tested
 * for null is used on the next line.
 */
#include "platform/scene/FieldCodec.h"

#include <cmath>
#include <cstdio>

#include "platform/base/MathUtil.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GenericEvent.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

std::string jsonKindOf(const nlohmann::json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a bool";
    // Must come before is_number, which is true for integers too: 3 reads as "an int", 3.0 as "a
    // number".
    if (v.is_number_integer()) return "an int";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    // The length is part of the text so that a vector of the wrong size explains itself: "expected
    // an array of 3 numbers, found an array of 2".
    if (v.is_array()) return "an array of " + std::to_string(v.size());
    return "an object";
}

void expectKind(bool ok, const char* wanted, const nlohmann::json& v, BuildContext& ctx) {
    if (!ok) ctx.fail(std::string("expected ") + wanted + ", found " + jsonKindOf(v));
}

float readNumber(const nlohmann::json& v, BuildContext& ctx) {
    expectKind(v.is_number(), "a number", v, ctx);
    const float value = v.get<float>();
    // JSON numbers are held as doubles, so 1e39 parses well but no longer fits once narrowed to
    // float.
    if (!std::isfinite(value)) ctx.fail(v.dump() + " is beyond what a float holds");
    return value;
}

std::string numberText(float value) {
    char text[32];
    // Six significant digits at most, so even "-1.17549e-38" takes 12 characters and the buffer
    // has room to spare.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string vectorText(const glm::vec3& value) {
    return "[" + numberText(value.x) + ", " + numberText(value.y) + ", " + numberText(value.z) + "]";
}

void FieldCodec<glm::quat>::read(const nlohmann::json& v, glm::quat& out, BuildContext& ctx) {
    glm::vec3 euler{0.0f};
    // Going through the vec3 codec gives rotations the same checks as vectors: exactly three
    // numbers, each finite.
    FieldCodec<glm::vec3>::read(v, euler, ctx);
    out = math::fromEuler(euler);
}

std::string referencePath(const nlohmann::json& v, BuildContext& ctx) {
    // Null and an empty string both end up as the empty path, which callers treat as "no object".
    if (v.is_null()) return {};
    expectKind(v.is_string(), "an object path or null", v, ctx);
    return v.get<std::string>();
}

void FieldCodec<Ref<SceneObject>>::read(const nlohmann::json& v, Ref<SceneObject>& out, BuildContext& ctx) {
    // Cleared first, so the field holds no stale object between this call and the callback.
    out = Ref<SceneObject>();
    ctx.deferReference(referencePath(v, ctx), [&out](SceneObject* target) {
        out = Ref<SceneObject>(target);
        return std::string();
    });
}

void FieldCodec<Ref<Transform>>::read(const nlohmann::json& v, Ref<Transform>& out, BuildContext& ctx) {
    out = Ref<Transform>();
    ctx.deferReference(referencePath(v, ctx), [&out](SceneObject* target) {
        // A null target is accepted and leaves the reference empty; the test is needed because
        // transform() is called on the target.
        out = target != nullptr ? Ref<Transform>(&target->transform()) : Ref<Transform>();
        return std::string();
    });
}

void FieldCodec<ObjectTemplate>::read(const nlohmann::json& v, ObjectTemplate& out, BuildContext& ctx) {
    if (v.is_null()) {
        out = ObjectTemplate();
        return;
    }
    expectKind(v.is_string(), "a template name", v, ctx);
    // Looked up at once, not deferred like object references, so the template has to be known to
    // ctx.templates() by now.
    out = ObjectTemplate(v.get<std::string>(), ctx.templates());
    if (!out.valid()) ctx.fail("unknown template '" + v.get<std::string>() + "'");
}

namespace {
// Scene positions stay within this, and so do vector arguments.
constexpr float kVectorLimit = 100000.0f;

glm::vec3 readVectorArgument(const nlohmann::json& v, BuildContext& ctx) {
    glm::vec3 out{0.0f};
    FieldCodec<glm::vec3>::read(v, out, ctx);
    for (int i = 0; i < 3; ++i) {
        // Checked per component, not by length, and the limit itself passes: [100000, 0, -100000]
        // is accepted, [0, 100001, 0] is not.
        if (std::fabs(out[i]) > kVectorLimit)
            ctx.fail("vector " + v.dump() + " lies outside -100000..100000");
    }
    return out;
}
} // namespace

std::shared_ptr<EventArg> readFixedArgument(const nlohmann::json& v, const OperationInfo& op, BuildContext& ctx) {
    auto wrong = [&] {
        ctx.fail("operation '" + op.name + "' takes " + argKindName(op.argument) + ", the call passes " + jsonKindOf(v));
    };
    // Shared because an object argument is filled in after this function has returned: the queued
    // callback and the caller both hold this one value.
    auto arg = std::make_shared<EventArg>();
    switch (op.argument) {
    case ArgKind::None: wrong(); break;
    case ArgKind::Bool:
        if (!v.is_boolean()) wrong();
        *arg = v.get<bool>();
        break;
    case ArgKind::Int:
        // Stricter than Float: 3 suits both kinds, but 3.0 is refused here.
        if (!v.is_number_integer()) wrong();
        *arg = v.get<int>();
        break;
    case ArgKind::Float:
        if (!v.is_number()) wrong();
        *arg = readNumber(v, ctx);
        break;
    case ArgKind::String:
        if (!v.is_string()) wrong();
        *arg = v.get<std::string>();
        break;
    case ArgKind::Vector: *arg = readVectorArgument(v, ctx); break;
    case ArgKind::Object: {
        const std::string path = referencePath(v, ctx);
        // Unlike a reference field, which may be null, an object argument has to name something
        // when it is authored.
        if (path.empty()) ctx.fail("operation '" + op.name + "' takes an object, the call passes null");
        *arg = Ref<SceneObject>();
        ctx.deferReference(path, [arg](SceneObject* target) {
            *arg = Ref<SceneObject>(target);
            return std::string();
        });
        break;
    }
    }
    return arg;
}

const OperationInfo& readCallOperation(const nlohmann::json& call, BuildContext& ctx) {
    // The keys are tested before anything indexes them, since operator[] on a const JSON object
    // requires the key to exist.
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
    // Points into the registry's own data, so it stays usable only while that type stays
    // registered and its operations list is unchanged.
    return *op;
}

void bindCallTarget(const nlohmann::json& call, const OperationInfo& op, BuildContext& ctx,
                    std::function<void(Component*)> bind) {
    const std::string path = referencePath(call["target"], ctx);
    // Refused here because the callback below uses its target without a null test.
    if (path.empty()) ctx.fail("event call to '" + op.name + "' has no target");
    // The type name is copied into the callback, which may run when the JSON it came from is out
    // of reach.
    ctx.deferReference(path, [bind = std::move(bind), typeName = call["component"].get<std::string>()](
                                 SceneObject* target) -> std::string {
        Component* c = target->getComponent(typeName);
        if (c == nullptr) return "object '" + target->transform().path() + "' has no " + typeName;
        bind(c);
        return {};
    });
}

void FieldCodec<GenericEvent>::read(const nlohmann::json& v, GenericEvent& out, BuildContext& ctx) {
    expectKind(v.is_array(), "an array of calls", v, ctx);
    out.clear();
    for (const nlohmann::json& call : v) {
        const OperationInfo& op = readCallOperation(call, ctx);
        const auto it = call.find("argument");
        const bool given = it != call.end() && !it->is_null();
        // Catches both mismatches: an argument for an operation that takes none, and a missing one
        // for an operation that needs it. A null argument counts as missing, so "argument": null
        // suits only operations without one.
        if (given != (op.argument != ArgKind::None))
            ctx.fail("operation '" + op.name + "' takes " + argKindName(op.argument) + ", the call passes " +
                     (given ? jsonKindOf(*it) : std::string("nothing")));
        // Resolved before the target (references resolve in the order asked), so the call takes the final value.
        auto arg = given ? readFixedArgument(*it, op, ctx) : std::make_shared<EventArg>();
        // The callback keeps the shared pointer and reads *arg only when it runs; reading it here
        // would capture an object argument while it is still empty.
        bindCallTarget(call, op, ctx, [&out, op = &op, arg](Component* c) { out.addCall(c, op, *arg); });
    }
}

} // namespace dusk
