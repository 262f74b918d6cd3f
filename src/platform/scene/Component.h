#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/scene/Lifetime.h"
#include "platform/scene/RoutineScheduler.h"

namespace dusk {

class Collider;
class Runtime;
class SceneObject;
class Transform;
struct Collision;

// Inside a component class: names the type for scene files and look-ups.
#define DUSK_COMPONENT(Type) DUSK_COMPONENT_OF(Type, ::dusk::Component)

// The same for a class derived from another named component class: a
// look-up by the base's name (or by any name further up) finds it too.
#define DUSK_COMPONENT_OF(Type, Base)                                                      \
public:                                                                                   \
    static constexpr std::string_view kTypeName = #Type;                                  \
    std::string_view typeName() const override { return kTypeName; }                     \
    bool isOfType(std::string_view name) const override {                                 \
        static_assert(std::is_base_of_v<Base, Type>, #Type " does not derive from " #Base); \
        return name == kTypeName || Base::isOfType(name);                                  \
    }

// A behaviour attached to a scene object. The runtime calls the hooks a
// class overrides: creation (awake), enable/disable, start (once, before the
// first update), the fixed step, update, late update and destruction.
class Component : public Lifetime {
public:
    enum Hook : unsigned { kFixedUpdate = 1u, kUpdate = 2u, kLateUpdate = 4u };

    static constexpr std::string_view kTypeName = "Component";

    ~Component() override;
    virtual std::string_view typeName() const { return kTypeName; }
    // Whether this component's class or one of its named bases is `name`.
    virtual bool isOfType(std::string_view name) const { return name == kTypeName; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}

    // Physics contacts and trigger overlaps of a collider on this object,
    // delivered after the fixed step to every component of both objects.
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Runtime& runtime() const { return *runtime_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // Delayed routines end with their object's deactivation or destruction;
    // disabling only the component leaves them running.
    RoutineId startRoutine(Routine routine) { return startRoutine({}, std::move(routine)); }
    RoutineId startRoutine(std::string_view name, Routine routine);
    void stopRoutine(std::string_view name);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Timed calls on the same machinery: once after `delay`, or first after
    // `delay` and then every `period` seconds of game time.
    void invoke(std::string_view name, float delay, std::function<void()> call);
    void invokeRepeating(std::string_view name, float delay, float period, std::function<void()> call);
    void cancelInvoke(std::string_view name) { stopRoutine(name); }
    bool isInvoking(std::string_view name) const { return isRoutineRunning(name); }

    unsigned hooks() const { return hooks_; }
    bool started() const { return started_; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class SceneBuilder;

    SceneObject* object_ = nullptr;
    Runtime* runtime_ = nullptr;
    unsigned hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable delivered and no onDisable since
    bool destroyRequested_ = false;
};

// Which per-frame hooks T overrides, so the runtime only calls those.
template <class T>
constexpr unsigned hookMaskOf() {
    unsigned mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) mask |= Component::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) mask |= Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) mask |= Component::kLateUpdate;
    return mask;
}

} // namespace dusk

#include "platform/scene/SceneObject.h"

namespace dusk {
template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}
} // namespace dusk
