#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldCodec.h"

#include <functional>
#include <vector>

namespace dusk::ui {

template <class T>
struct ValueKind;
template <>
struct ValueKind<bool> { static constexpr ArgKind kind = ArgKind::Bool; };
template <>
struct ValueKind<int> { static constexpr ArgKind kind = ArgKind::Int; };
template <>
struct ValueKind<float> { static constexpr ArgKind kind = ArgKind::Float; };

// A control's change event: the calls bound in the scene and the listeners
// code adds, told the new value. A bound operation that takes the value's
// kind and is given no argument receives the new value; one with a fixed
// argument receives that; one without parameters is just called (and reads
// the control itself).
template <class T>
class ValueEvent {
public:
    struct Call {
        Ref<Component> target;
        const OperationInfo* operation = nullptr;
        EventArg argument;
        bool passValue = false;
    };

    void invoke(T value) const {
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            const Call& call = calls_[i];
            if (Component* target = call.target.get())
                call.operation->call(*target, call.passValue ? EventArg(value) : call.argument);
        }
        for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i](value);
    }
    void addCall(Call call) { calls_.push_back(std::move(call)); }
    void addListener(std::function<void(T)> listener) { listeners_.push_back(std::move(listener)); }
    void clear() {
        calls_.clear();
        listeners_.clear();
    }
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
    std::vector<std::function<void(T)>> listeners_;
};

// One bound call of a value event as a scene file writes it, checked:
// {"target": path, "component": Type, "operation": Name[, "argument": v]}.
// `add` receives the resolved target component.
void readValueCall(const nlohmann::json& call, ArgKind valueKind, BuildContext& ctx,
                   std::function<void(Component*, const OperationInfo*, EventArg, bool passValue)> add);

} // namespace dusk::ui

namespace dusk {
template <class T>
struct FieldCodec<ui::ValueEvent<T>> {
    static void read(const nlohmann::json& v, ui::ValueEvent<T>& out, BuildContext& ctx) {
        expectKind(v.is_array(), "an array of calls", v, ctx);
        out.clear();
        for (const nlohmann::json& call : v) {
            ui::readValueCall(call, ui::ValueKind<T>::kind, ctx,
                              [&out](Component* c, const OperationInfo* op, EventArg arg, bool passValue) {
                                  out.addCall({Ref<Component>(c), op, std::move(arg), passValue});
                              });
        }
    }
};
} // namespace dusk
