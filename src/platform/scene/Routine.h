#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/scene/RoutineFramePool.h"

namespace dusk {

// What a delayed routine can wait for. `co_await WaitSeconds{2}` inside a
// function returning Routine.
struct WaitSeconds {
    float seconds;  // scaled game time: stands still at time scale 0
};
struct WaitRealSeconds {
    float seconds;  // unscaled time
};
struct WaitFrame {};       // resumes in the next frame, after the updates
struct WaitEndOfFrame {};  // resumes at the end of this frame
struct WaitUntil {
    std::function<bool()> condition;  // checked once per frame, after the updates
};

enum class WaitKind { Frame, Seconds, RealSeconds, EndOfFrame, Until };

// A delayed routine: a C++20 coroutine that the scheduler owns once started.
class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::Frame;
        float amount = 0.0f;
        std::function<bool()> condition;

        // Frames come from the pool, so restarted routines do not allocate.
        static void* operator new(std::size_t size) { return RoutineFramePool::allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFramePool::release(frame, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        std::suspend_always await_transform(WaitSeconds w) { return wait(WaitKind::Seconds, w.seconds); }
        std::suspend_always await_transform(WaitRealSeconds w) { return wait(WaitKind::RealSeconds, w.seconds); }
        std::suspend_always await_transform(WaitFrame) { return wait(WaitKind::Frame, 0.0f); }
        std::suspend_always await_transform(WaitEndOfFrame) { return wait(WaitKind::EndOfFrame, 0.0f); }
        std::suspend_always await_transform(WaitUntil w) {
            condition = std::move(w.condition);
            return wait(WaitKind::Until, 0.0f);
        }

    private:
        std::suspend_always wait(WaitKind k, float a) {
            kind = k;
            amount = a;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { release(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle take() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

} // namespace dusk
